#pragma once

#include "platform/base/signal.h"
#include "platform/engine/component.h"

// What the ad service puts on the screen, over everything else. Each destroys itself when the player is done with it.
namespace Orvane {

class Button;
class Label;
class Slider;

// A full-screen clip with a countdown. It can be closed at any time, and stays after its end until it is.
class AdClip final : public Component {
public:
    Signal<> onClick, onEnd, onClose;

    void Play(float seconds);

    void Read(Fields& fields) override;

private:
    void OnCreate() override;
    void OnFrame(float seconds) override;
    void ShowTime();

    float length_ = 0, played_ = 0;
    Label* countdown_ = nullptr;
    Slider* progress_ = nullptr;
    SceneObject* endMark_ = nullptr;
    Button *picture_ = nullptr, *close_ = nullptr;
};

// Asks whether ads may be chosen to suit the player.
class AdConsentDialog final : public Component {
public:
    Signal<bool> onAnswer;

    void Read(Fields& fields) override;

private:
    void OnCreate() override;
    void Answer(bool allowed);

    Button *allow_ = nullptr, *refuse_ = nullptr;
};

}  // namespace Orvane
