/*
 * Turns points of the map into markers along the edge of the HUD's marker frame. A refresh ends in
 * UIBattlePositionCell::RefreshCell, which decides whether the marker shows, takes the point into
 * the frame's space and puts the marker where PlaceOnEdge says. ConfigureCell has to come first,
 * since it stores the frame that the refresh measures against. EdgeMarkers works from the home_
 * and farOff_ left behind and answers through gaveWay_.
 */
#include "ui/battle/hud/position_cells.h"

#include "battle/control/camera_control.h"
#include "core/assets/asset_caches.h"
#include "core/game_entry.h"
#include "core/util/int_string_utility.h"
#include "platform/base/big_integer.h"
#include "platform/engine/render/camera.h"
#include "platform/framework/config.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/slider.h"

namespace Orvane {

ORVANE_COMPONENT(UIBattleGuidePositionCell);
ORVANE_COMPONENT(UIBattleInfoPositionCell);
ORVANE_COMPONENT(UIBattlePlayerPositionCell);

namespace {

constexpr std::string_view kArrowNames[] = {"right", "left", "up", "down"};  // by EdgePlace::Edge

bool IsJustOutOfView(Vector2 worldPos) {
    return !CameraControl::IsPosInCamera(worldPos) &&
           CameraControl::IsPosInCamera(worldPos, GameEntry::Config().GetFloat("battle_ui_tips_range"));
}

// With a negative reach, as for a marker larger than its frame, this returns -reach, where
// std::clamp would be undefined.
float Within(float value, float reach) { return std::max(-reach, std::min(value, reach)); }

}  // namespace

// In a 200 by 100 frame with a 20 by 20 marker the reach is (90, 40). The point (300, 60) meets
// the right side at y = 100 * 60 / 300 = 20 and gives (90, 20); (30, 200) meets the top at x = 50
// * 30 / 200 = 7.5 and gives (7.5, 40).
EdgePlace PlaceOnEdge(Vector2 point, Vector2 frameSize, Vector2 markerSize) {
    using Edge = EdgePlace::Edge;
    const Vector2 reach = (frameSize - markerSize) / 2;
    const float across = std::abs(point.x), along = std::abs(point.y);
    // Compares slopes by multiplying, which needs no division. A point on the horizontal axis, the
    // centre included, passes the test, so `along` is above zero in the division further down.
    const bool belowTheDiagonal = along * frameSize.x <= across * frameSize.y;
    if (belowTheDiagonal) {
        const float y = Within(across > 0 ? frameSize.x / 2 * point.y / across : 0, reach.y);
        return point.x > 0 ? EdgePlace{{reach.x, y}, Edge::Right} : EdgePlace{{-reach.x, y}, Edge::Left};
    }
    const float x = Within(frameSize.y / 2 * point.x / along, reach.x);
    return point.y > 0 ? EdgePlace{{x, reach.y}, Edge::Up} : EdgePlace{{x, -reach.y}, Edge::Down};
}

void UIBattlePositionCell::OnCreate() { directionalArrow = Widgets().FindTransForm("directionalArrow"); }

void UIBattlePositionCell::RefreshCell(Vector2 worldPos) {
    const bool wanted = IsJustOutOfView(worldPos);
    // Forgotten once the point needs no marker, so that the marker starts out shown when it is
    // next wanted.
    if (!wanted) gaveWay_ = false;
    // One that gave way stays hidden until the markers around it let it back.
    Object().SetActive(wanted && !gaveWay_);
    if (!wanted) return;

    const Vector2 onScreen = Camera::Main()->WorldToScreenPoint(worldPos);
    const Vector2 uIPos = parentRT->Object().LocalToWorld().Inverse().Point(onScreen);
    const Vector2 frame = parentRT->Size();
    home_ = PlaceOnEdge(uIPos, frame, Object().Rectangle()->Size());
    // Distance from the frame's border, 0 inside it: in a 200 by 100 frame, (130, 90) is over by
    // (30, 40), which gives 50.
    farOff_ = Vector2{std::max(std::abs(uIPos.x) - frame.x / 2, 0.f), std::max(std::abs(uIPos.y) - frame.y / 2, 0.f)}
                  .Length();
    Object().SetLocalPosition(home_.position);
    if (directionalArrow) ShowArrow(home_.edge);
}

void UIBattlePositionCell::ShowArrow(EdgePlace::Edge edge) {
    // Sets every child, so the arrow of the previous edge goes off in the same pass.
    for (const auto& arrow : directionalArrow->Children())
        arrow->SetActive(arrow->Name() == kArrowNames[static_cast<int>(edge)]);
}

void UIBattleGuidePositionCell::ConfigureCell(int id, Vector2 worldPos, PositionType, RectTransform& parentRT) {
    this->id = id;
    this->parentRT = &parentRT;
    RefreshCell(worldPos);
}

void UIBattleInfoPositionCell::ConfigureCell(int id, Vector2 worldPos, PositionType positionType,
                                             RectTransform& parentRT) {
    this->id = id;
    this->parentRT = &parentRT;
    Image& otherIcon = *Widgets().FindImage("otherIcon");
    const char* iconName = positionType == PositionType::Boss ? "ui_fight_bian_boss" : "ui_fight_bian_chest";
    otherIcon.sprite = SpriteLoadManage::Sprite("1_BattleForm", iconName);
    otherIcon.SetNativeSize();
    RefreshCell(worldPos);
}

void UIBattlePlayerPositionCell::OnCreate() {
    UIBattlePositionCell::OnCreate();
    playerNameText = Widgets().FindRichText("playerNameText");
    playerBloodText = Widgets().FindRichText("playerBloodText");
    playerBloodSlider = Widgets().FindSlider("playerBloodSlider");
}

void UIBattlePlayerPositionCell::ConfigureCell(int id, const std::string& playerName, Color color,
                                               RectTransform& parentRT) {
    this->id = id;
    this->parentRT = &parentRT;
    Object().SetActive(false);
    playerNameText->SetText(playerName);
    Object().Walk([color](SceneObject& object) {
        auto* image = object.Get<Image>();
        if (image && object.Name() != "Background" && object.Name() != "ImageDecor") image->color = color;
    });
}

void UIBattlePlayerPositionCell::ConfigureCell(Vector2 worldPos, int bloodLimit) {
    RefreshCell(worldPos, bloodLimit, bloodLimit);
}

void UIBattlePlayerPositionCell::RefreshCell(Vector2 worldPos, int currBooldValue, int currbloodLimit) {
    // Without a current value a new limit is dropped as well. With a stored limit of 200, a value
    // of 150 and an unchanged limit set the bar to 0.75; a limit of 0 empties it.
    if (currBooldValue != kHealthUnchanged) {
        if (currbloodLimit != kHealthUnchanged) bloodLimit_ = currbloodLimit;
        playerBloodSlider->SetValue(bloodLimit_ > 0 ? static_cast<float>(currBooldValue) / bloodLimit_ : 0);
        playerBloodText->SetText(IntStringUtility::BigIntegerToString02(currBooldValue));
    }
    UIBattlePositionCell::RefreshCell(worldPos);
}

}  // namespace Orvane
