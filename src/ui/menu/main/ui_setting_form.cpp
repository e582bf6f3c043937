/*
 * Shows two switches whose state lives in the player's record, and keeps the sound groups in step
 * with them. The widgets are looked up once when the form is made; each opening binds the buttons,
 * then draws the switches from the record without animation. A tap flips the flag in the record,
 * slides the knob, sets the group volumes and saves, in that order. MatchVolumesToSwitches needs
 * no form, so it can run before one exists.
 */
#include "ui/menu/main/ui_setting_form.h"

#include <span>

#include "core/assets/asset_caches.h"
#include "core/sound/sound_extension.h"
#include "core/ui/ui_behavior.h"
#include "data/player/data_player.h"
#include "platform/outside/word_table.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "services/outside_pages.h"
#include "ui/common/feedback.h"

namespace Orvane {
namespace {

// The knob rests at x = 35 when the switch is on and at x = -35 when it is off.
constexpr float posX = 35;  // of a knob, from the middle of its switch
constexpr float kSlideSeconds = 0.2f;
constexpr std::pair<std::string_view, int> kWords[] = {
    {"title_text", 453},       {"music_text", 454},    {"sound_effect_text", 455}, {"rate_us_btn_text", 456},
    {"privacy_btn_text", 457}, {"language_text", 458}, {"language_name_text", 459}};

void ChangeBGImage(bool isOpen, Image& background) {
    background.sprite = SpriteLoadManage::Sprite("7_SettingForm", isOpen ? "ui_setting_1" : "ui_setting_3");
}

constexpr std::string_view kMusicGroups[] = {SoundExtension::kMusicGroup};
// One switch governs both groups, so they have to be silenced and restored together.
constexpr std::string_view kSoundEffectGroups[] = {SoundExtension::kEffectsGroup, SoundExtension::kInterfaceGroup};

// Knows only silence and full volume: a group at 0.25 that is switched off and on again comes back
// at 1.
void SetAudible(std::span<const std::string_view> groups, bool isOpen) {
    for (const std::string_view group : groups) SoundExtension::SetVolume(GameEntry::Sound(), group, isOpen ? 1 : 0);
}

// A volume that the player set between silence and full is left as it is.
void MatchToSwitch(std::span<const std::string_view> groups, bool isOpen) {
    // Only a group that disagrees with its switch is touched. With the switch on, 0.25 stays and 0
    // becomes 1; with it off, 0.25 becomes 0.
    for (const std::string_view group : groups)
        if ((SoundExtension::GetVolume(GameEntry::Sound(), group) > 0) != isOpen) SetAudible({&group, 1}, isOpen);
}

void OpenOutsidePage(const std::string& address) {
    if (address.empty()) ShowToast("This page is not available yet");
    OutsidePages::Open(address);
    PlayTapSound();
}

}  // namespace

ORVANE_COMPONENT(UISettingForm);

void UISettingForm::MatchVolumesToSwitches(const UserData& record) {
    MatchToSwitch(kMusicGroups, record.isOpenAmbinence);
    MatchToSwitch(kSoundEffectGroups, record.isOpenSoundEffect);
}

void UISettingForm::OnInit(const Parcel& userData) {
    UIFormEx::OnInit(userData);
    _uiBehavior = &Object().Require<UIBehavior>();
    // RefreshUI dereferences these pointers through ChangeSwitchState, so they must be set before
    // the form is first opened.
    ambinence_.background = _uiBehavior->FindImage("ambinence_btn_bg");
    ambinence_.knob = _uiBehavior->FindObject("ambinence_btn_img");
    soundEffect_.background = _uiBehavior->FindImage("sound_effect_btn_bg");
    soundEffect_.knob = _uiBehavior->FindObject("sound_effect_btn_img");
    dataPlayer = &GetData<DataPlayer>();
    RateUSurl = OutsidePages::Store();
    Privacyurl = OutsidePages::PrivacyPolicy();
}

void UISettingForm::OnOpen(const Parcel& userData) {
    UIFormEx::OnOpen(userData);
    OnTap(*_uiBehavior->FindButton("ambinence_switich_btn"), this, &UISettingForm::OnAmbinenceSwitichClick);
    OnTap(*_uiBehavior->FindButton("sound_effect_switich_btn"), this, &UISettingForm::OnSoundEffectClick);
    _uiBehavior->FindButton("rate_us_btn")->onClick.Add(this, [this] { OnRateusBtnClick(); });
    _uiBehavior->FindButton("privacy_btn")->onClick.Add(this, [this] { OnPrivacyBtnClick(); });
    OnTap(*_uiBehavior->FindButton("close_btn"), this, &UISettingForm::OnCloseBtnClick);
    RefreshUI();
    RefreshText();
}

// The flag is down while both switches are drawn, so the knobs jump to the recorded state when the
// form opens. It is raised again afterwards, so that taps slide them.
void UISettingForm::RefreshUI() {
    isAnimeActive = false;
    ChangeSwitchState(dataPlayer->userData.isOpenAmbinence, ambinence_);
    ChangeSwitchState(dataPlayer->userData.isOpenSoundEffect, soundEffect_);
    isAnimeActive = true;
}

void UISettingForm::RefreshText() {
    for (const auto& [name, wordId] : kWords) _uiBehavior->FindRichText(name)->SetText(WordTable::GetText(wordId));
}

// Moves the knob to the side for `isOpen` and changes the background to match: at once when
// animation is off, otherwise only when the knob arrives.
void UISettingForm::ChangeSwitchState(bool isOpen, Switch& control) {
    const float x = isOpen ? posX : -posX;
    // On a quick second tap the first slide may still be running. Left alive, it would pull the
    // knob the other way and set the background of the old state when it completes.
    control.slide.Kill();
    if (isAnimeActive) {
        control.slide = Tween::LocalMoveX(this, *control.knob, x, kSlideSeconds)
                            .SetEase(Ease::InOutQuart)
                            .OnComplete([isOpen, &control] { ChangeBGImage(isOpen, *control.background); });
    } else {
        control.knob->SetLocalPosition({x, 0});
        ChangeBGImage(isOpen, *control.background);
    }
}

void UISettingForm::OnAmbinenceSwitichClick() {
    // A reference into the record, so the flip below changes what SaveData writes.
    bool& isOpen = dataPlayer->userData.isOpenAmbinence;
    isOpen = !isOpen;
    ChangeSwitchState(isOpen, ambinence_);
    SetAudible(kMusicGroups, isOpen);
    dataPlayer->SaveData();
}

void UISettingForm::OnSoundEffectClick() {
    bool& isOpen = dataPlayer->userData.isOpenSoundEffect;
    isOpen = !isOpen;
    ChangeSwitchState(isOpen, soundEffect_);
    SetAudible(kSoundEffectGroups, isOpen);
    dataPlayer->SaveData();
}

void UISettingForm::OnRateusBtnClick() { OpenOutsidePage(RateUSurl); }
void UISettingForm::OnPrivacyBtnClick() { OpenOutsidePage(Privacyurl); }

void UISettingForm::OnCloseBtnClick() {
    dataPlayer->SaveData();
    Close();
}

}  // namespace Orvane
