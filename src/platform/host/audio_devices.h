#pragma once

#include <memory>
#include <vector>

#include "platform/engine/audio/audio_device.h"

// The devices to hand to Audio::SetDevice. There is one at a time.
namespace Orvane {

// The system's audio output. Null, after one warning, when there is none.
std::unique_ptr<AudioDevice> OpenSpeakers();

inline constexpr int kLoopbackRate = 44100;

// A device that keeps pace with game time and appends what the speakers would get to `heard`, left and right samples in
// turn. Nothing limits them: a mix that is too loud goes beyond 1. Throws when it cannot be opened.
std::unique_ptr<AudioDevice> OpenLoopback(std::shared_ptr<std::vector<float>> heard);

}  // namespace Orvane
