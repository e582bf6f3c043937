/*
 * Points the audio service at a listener's object when the listener is enabled, and takes that
 * back when it is disabled.
 */
#include "platform/engine/audio/audio_listener.h"

#include "platform/base/service.h"
#include "platform/engine/audio/audio.h"
#include "platform/engine/scene_object.h"

namespace Orvane {

ORVANE_COMPONENT(AudioListener);

void AudioListener::OnEnable() { Service<Audio>().listener_ = &Object(); }

void AudioListener::OnDisable() {
    Audio* audio = FindService<Audio>();
    // A listener enabled since then has put its own object here, which must stay.
    if (audio && audio->listener_ == &Object()) audio->listener_ = nullptr;
}

}  // namespace Orvane
