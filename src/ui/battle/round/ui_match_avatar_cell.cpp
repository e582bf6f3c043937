/*
 * Takes a matchmaking cell from its loading look to a shown participant. PlayerEntering starts a
 * random wait of 0.6 to 1 second, after which ShowAvatar fills in the widgets and reports the
 * arrival by event.
 */
#include "ui/battle/round/ui_match_avatar_cell.h"

#include "battle/control/battle_base_data.h"
#include "core/events/battle_events.h"
#include "core/game_entry.h"
#include "platform/base/random.h"
#include "platform/tween/tween.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

namespace Orvane {

ORVANE_COMPONENT(UIMatchAvatarCell);

namespace {
constexpr float kShortestLoad = 0.6f, kLongestLoad = 1, kPopSeconds = 0.3f;
}

// Sets all four objects on every call, so no part of the previous look remains.
void UIMatchAvatarCell::ShowLook(Look look) {
    Widgets().FindObject("nonePlayer")->SetActive(look == Look::Empty);
    Widgets().FindObject("loadIngSkeletonBg")->SetActive(look == Look::Loading);
    Widgets().FindObject("avatarImage")->SetActive(look == Look::Arrived);
    Widgets().FindObject("arrived")->SetActive(look == Look::Arrived);
}

void UIMatchAvatarCell::PlayerEntering(const BattleBaseData& participant, bool isPlayerSelf) {
    PlayerLoading();
    // The participant is captured by value, as the caller's reference may be gone when the wait
    // ends.
    Tween::After(this, Random::Range(kShortestLoad, kLongestLoad),
                 [this, participant, isPlayerSelf] { ShowAvatar(participant, isPlayerSelf); });
}

void UIMatchAvatarCell::ShowAvatar(const BattleBaseData& participant, bool isPlayerSelf) {
    ShowLook(Look::Arrived);
    const UIBehavior& widgets = Widgets();
    widgets.FindObject("playerSelfImage")->SetActive(isPlayerSelf);
    Image& avatar = *widgets.FindImage("avatarImage");
    avatar.sprite = participant.avatarSprite;
    // Without a sprite the image is switched off instead of being drawn blank.
    avatar.SetEnabled(participant.avatarSprite);
    widgets.FindImage("avatarBg")->sprite = participant.avatarBg;
    widgets.FindImage("armyColor")->color = participant.color;
    // From() reverses the tween: the avatar grows from 0 to its present scale.
    Tween::Scale(this, avatar.Object(), 0.f, kPopSeconds).From();
    widgets.FindRichText("playerNameText")->SetText(participant.nickname);
    // Fired last, so listeners find the cell already filled.
    GameEntry::Event().Fire<MatchPlayerLoadFinishEventArgs>(participant.armsId);
}

}  // namespace Orvane
