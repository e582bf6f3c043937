#pragma once

#include <string>

#include "core/ui/ui_form.h"
#include "platform/tween/tween.h"

namespace Orvane {

class DataPlayer;
class Image;
class UIBehavior;

// The switches for music and sound effects, the language in use, and the way to the store page and the privacy policy.
class UISettingForm final : public UIFormEx {
private:
    struct Switch {
        Image* background = nullptr;
        SceneObject* knob = nullptr;
        Tween slide;
    };

    void OnInit(const Parcel& userData) override;
    void OnOpen(const Parcel& userData) override;
    void RefreshUI();
    void RefreshText();
    void ChangeSwitchState(bool isOpen, Switch& control);
    void OnAmbinenceSwitichClick();
    void OnSoundEffectClick();
    void OnRateusBtnClick();
    void OnPrivacyBtnClick();
    void OnCloseBtnClick();

    UIBehavior* _uiBehavior = nullptr;
    Switch ambinence_, soundEffect_;
    DataPlayer* dataPlayer = nullptr;
    std::string RateUSurl, Privacyurl;
    bool isAnimeActive = false;
};

}  // namespace Orvane
