#pragma once

#include <functional>
#include <string>

#include "core/sound/enum_sound.h"
#include "platform/base/ref.h"

// How forms and cells answer the player: sounds, taps and toasts.
namespace Orvane {

class Button;

void PlayUiSound(EnumSound sound);
inline void PlayTapSound() { PlayUiSound(EnumSound::Sound_UI_Tap); }

// A tap on the button plays the tap sound and then runs `action`, for as long as the owner lives. For a form, `this` as
// owner lasts until it closes, and Object() for good.
void OnTap(Button& button, Owner owner, std::function<void()> action);
// `OnTap(button, this, &UIMainForm::OnSettingsBtnClick)`.
template <class Self>
void OnTap(Button& button, Self* self, void (Self::*method)()) {
    OnTap(button, self, [self, method] { (self->*method)(); });
}

void ShowToast(std::string text);

}  // namespace Orvane
