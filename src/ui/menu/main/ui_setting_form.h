#pragma once

#include <string>

#include "core/ui/ui_form.h"
#include "platform/tween/tween.h"

namespace Orvane {

class DataPlayer;
class Image;
class UIBehavior;
struct UserData;

// The switches for music and sound effects, the language in use, and the way to the store page and the privacy policy.
class UISettingForm final : public UIFormEx {
public:
    // The switches are in the record and the volumes in the settings, and the two files are written apart, so a kill
    // can leave a switch on over a silent group, or off over a sounding one. At start the groups follow the switches.
    static void MatchVolumesToSwitches(const UserData& record);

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
