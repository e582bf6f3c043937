/*
 * Sends sounds and toasts to the game's shared services and ties button handlers to an owner.
 */
#include "ui/common/feedback.h"

#include "core/events/menu_events.h"
#include "core/sound/sound_extension.h"
#include "platform/widgets/button.h"

namespace Orvane {

void PlayUiSound(EnumSound sound) { SoundExtension::PlaySound(GameEntry::Sound(), sound); }

void OnTap(Button& button, Owner owner, std::function<void()> action) {
    button.onClick.Add(owner, [action = std::move(action)] {
        // Comes first, so the sound has been requested even if the action closes the form.
        PlayTapSound();
        action();
    });
}

void ShowToast(std::string text) { GameEntry::Event().Fire<TipsEventArgs>(std::move(text)); }

}  // namespace Orvane
