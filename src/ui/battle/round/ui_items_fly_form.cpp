/*
 * Flies a set of item icons from a start point to the counter that belongs to their type. OnOpen
 * copies the parameter, PrepareIcons lists the icons in flyItems, and one PlayFlyType method
 * places them and starts their tweens. The tweens end in Arrive, which calls back and counts, or
 * directly in Close. OnClose puts the icons back in their resting state, because the objects under
 * itemRoot are kept and used again by the next opening.
 */
#include "ui/battle/round/ui_items_fly_form.h"

#include "core/assets/asset_caches.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/engine/fields.h"
#include "platform/engine/template.h"
#include "platform/tween/tween.h"
#include "platform/widgets/image.h"

namespace Orvane {

ORVANE_COMPONENT(UIItemsFlyForm);

namespace {

using ItemType = UIItemsFlyParam::ItemType;
using FlyTrackType = UIItemsFlyParam::FlyTrackType;

constexpr Vector2 kIconSize{90, 90};
// A path point of (1.5, -2) becomes the local position (150, -200).
constexpr float kUnitsPerPathUnit = 100;
constexpr int kBurstReach = 170;
constexpr float kBurstStagger = 0.05f, kBurstScale = 1.2f, kBurstSeconds = 0.7f;
constexpr float kGatherScale = 0.6f, kGatherSeconds = 0.5f;
constexpr float kShortestFlight = 0.9f, kLongestFlight = 1.1f;
constexpr float kShortestDrop = 0.5f, kLongestDrop = 0.6f;
// The first hop covers this share of the whole offset: with an offset of (150, -100) it lands at
// (120, -80) from the start, and the second hop covers the rest.
constexpr float kNearestHop = 100, kFarthestHop = 200, kFirstHopShare = 0.8f;
constexpr float kFirstHopSeconds = 0.4f, kSecondHopSeconds = 0.1f, kRestSeconds = 1;

struct ItemLook {
    ItemType type;
    std::string_view sprite, endPoint;
};

// The end points are names of objects inside the form, looked up in GetEndPos. Several types may
// share one: bottles and food fly to the coin counter.
constexpr ItemLook kLooks[] = {
    {ItemType::COIN, "icon_jinbi", "coinEndPoint"},
    {ItemType::GEM, "icon_zuanshi", "gemEndPoint"},
    {ItemType::DUNGEONKEY, "icon_yaoshi", "greenKeyEndPoint"},
    {ItemType::BATTLECOIN, "icon_jinbi", "battleCoinEndPoint"},
    {ItemType::ADTICKET, "icon_quan", "adTicketEndPoint"},
    {ItemType::REDBOTTLE, "icon_yaoshui", "coinEndPoint"},
    {ItemType::Food, "icon_darou", "coinEndPoint"},
    {ItemType::BattleGem, "icon_zuanshi", "battlingform_gemEndPoint"},
};

// Gives null for a type that has no row; PrepareIcons and GetEndPos both handle that.
const ItemLook* LookOf(ItemType type) {
    for (const ItemLook& look : kLooks)
        if (look.type == type) return &look;
    return nullptr;
}

// The length is drawn first and its sign separately, so the result lies between 100 and 200 on
// either side and never close to zero.
float RandomHopLength() {
    const float length = Random::Range(kNearestHop, kFarthestHop);
    return Random::Range(0, 2) == 0 ? length : -length;
}

}  // namespace

void UIItemsFlyForm::Read(Fields& fields) { fields.Require("item", item); }

void UIItemsFlyForm::OnInit(const Parcel& userData) {
    UIFormEx::OnInit(userData);
    itemRoot = Object().Find("ItemRoot");
}

void UIItemsFlyForm::OnOpen(const Parcel& userData) {
    UIFormEx::OnOpen(userData);
    const auto* param = userData.As<UIItemsFlyParam>();
    // With nothing to fly, no arrival would ever close the form.
    if (!param || param->ItemCount <= 0) return Close();
    // The tweens read the count, the type and the callback after OnOpen has returned, so the form
    // keeps its own copy.
    uIItemsFlyParam = *param;
    arrivals_ = 0;
    // Must come before any PlayFlyType call, since ShowAtStart takes its icon out of flyItems.
    PrepareIcons();
    switch (param->FlyType) {
        case FlyTrackType::PointExplosion_PointBack: return PlayFlyType1();
        case FlyTrackType::PointToPoint: return PlayFlyType2();
        case FlyTrackType::SceneDropCoin: return PlayFlyType4();
    }
}

// A burst leaves its icons shrunk and at the counter, so position, scale and visibility are all
// reset. flyItems has to be emptied because PrepareIcons appends to it and would otherwise list
// the same objects twice.
void UIItemsFlyForm::OnClose(bool isShutdown, const Parcel& userData) {
    UIFormEx::OnClose(isShutdown, userData);
    for (const FlyItem& flyItem : flyItems) {
        flyItem.item->SetLocalPosition({});
        flyItem.item->SetLocalScale(1);
        flyItem.item->SetActive(false);
    }
    flyItems.clear();
    uIItemsFlyParam = {};
}

void UIItemsFlyForm::PrepareIcons() {
    const ItemLook* look = LookOf(uIItemsFlyParam.FlyItemType);
    if (!look) Log::Error("No icon for the flying item type {0}.", static_cast<int>(uIItemsFlyParam.FlyItemType));
    while (itemRoot->ChildCount() < uIItemsFlyParam.ItemCount) item->Instantiate(itemRoot).SetActive(false);
    // Lists all children, not just the ones needed: after an opening with 10 icons, one with 3
    // still lists 10 and shows the first 3.
    for (const auto& child : itemRoot->Children()) {
        Image& icon = *child->Child(0).Get<Image>();
        // An unknown type still flies, without a sprite, so its flight can end and close the form.
        icon.sprite = look ? SpriteLoadManage::Sprite("Icons", look->sprite) : nullptr;
        icon.Rectangle().SetSize(kIconSize);
        icon.raycastTarget = false;
        flyItems.push_back({child.get(), &icon});
    }
}

// Uses only the first path point and drops its z. An empty path starts the icon at the origin of
// itemRoot.
SceneObject& UIItemsFlyForm::ShowAtStart(int index) {
    const std::vector<Vector3>& path = uIItemsFlyParam.PassPointsInPath;
    SceneObject& icon = *flyItems.at(index).item;
    icon.SetActive(true);
    icon.SetLocalPosition(path.empty() ? Vector2{} : Vector2{path[0].x, path[0].y} * kUnitsPerPathUnit);
    return icon;
}

Vector2 UIItemsFlyForm::GetEndPos() const {
    const ItemLook* look = LookOf(uIItemsFlyParam.FlyItemType);
    if (!look) Log::Info("xxxx");
    // An object of this name must exist below the form, as the result is dereferenced. Unknown
    // types fall back to shopPoint.
    return Object().FindDescendant(look ? look->endPoint : "shopPoint")->Position();
}

Vector2 UIItemsFlyForm::RandomPos() {
    const auto offset = [] { return static_cast<float>(Random::Range(-kBurstReach, kBurstReach)); };
    return {offset(), offset()};
}

Tween UIItemsFlyForm::FlyToEnd(SceneObject& icon, float seconds) {
    return Tween::Move(this, icon, GetEndPos(), seconds);
}

// Runs once per icon. The callback is called on each arrival, and the form closes when the count
// reaches expected: with 5 icons, on the fifth. OnClose clears the parameter, which would destroy
// a callback still running from it, and self tells whether the form outlived the call.
void UIItemsFlyForm::Arrive(int expected) {
    // A copy, because the callback may close the form.
    const Ref<UIItemsFlyForm> self = this;
    if (const auto callback = uIItemsFlyParam.competedCallback) callback();
    if (self && ++arrivals_ == expected) Close();
}

// Icon i waits i times 0.05 s, bursts outwards for 0.7 s and is drawn in for 0.5 s. The fifth icon
// (i = 4) thus arrives after about 0.2 + 0.7 + 0.5 = 1.4 s.
void UIItemsFlyForm::PlayFlyType1() {
    const int count = uIItemsFlyParam.ItemCount;
    for (int i = 0; i < count; ++i) {
        SceneObject& icon = ShowAtStart(i);
        // Puts each icon before its earlier siblings. flyItems holds pointers, so the changed
        // order does not disturb its indexes.
        icon.SetSiblingIndex(0);
        icon.SetLocalScale(0);
        // Runs after this method has returned; the captured icon refers to the scene object
        // itself, not to a local.
        const auto gather = [this, &icon, count] {
            Tween::Scale(this, icon, kGatherScale, kGatherSeconds).SetEase(Ease::InBack);
            FlyToEnd(icon, kGatherSeconds).SetEase(Ease::InBack).OnComplete([this, count] { Arrive(count); });
        };
        Sequence(this)
            .Wait(static_cast<float>(i) * kBurstStagger)
            .Append(Tween::Scale(this, icon, kBurstScale, kBurstSeconds).SetEase(Ease::OutBack))
            .Join(
                Tween::LocalMove(this, icon, icon.LocalPosition() + RandomPos(), kBurstSeconds).SetEase(Ease::OutBack))
            .Call(gather);
    }
}

void UIItemsFlyForm::PlayFlyType2() {
    for (int i = 0; i < uIItemsFlyParam.ItemCount; ++i)
        FlyToEnd(ShowAtStart(i), Random::Range(kShortestFlight, kLongestFlight));
    // No flight is longer than kLongestFlight, so one timer replaces counting the arrivals.
    Tween::After(this, kLongestFlight, [this] { Close(); });
}

// Along a quadratic curve, whose handle stands above the middle by `lift` times the hop's length.
Tween UIItemsFlyForm::Hop(SceneObject& icon, Vector2 from, Vector2 to, float lift, float seconds) {
    // From (0, 0) to (100, 0) with a lift of 0.8 the handle is (50, 80). The curve passes through
    // half that height, 40, at t = 0.5.
    const Vector2 handle = (from + to) * 0.5f + Vector2{0, Distance(from, to) * lift};
    // The points are captured by value because the tween calls this after Hop has returned.
    const auto place = [=, &icon](float t) {
        icon.SetLocalPosition(from * ((1 - t) * (1 - t)) + handle * (2 * t * (1 - t)) + to * (t * t));
    };
    return Tween::Number(this, 0.f, 1.f, seconds, place).SetEase(Ease::Linear);
}

// The two hops take 0.5 s, the rest 1 s and the flight 0.9 to 1.1 s. It closes without going
// through Arrive, so the callback is not called.
void UIItemsFlyForm::PlayFlyType3() {
    SceneObject& icon = ShowAtStart(0);
    const Vector2 start = icon.LocalPosition();
    const Vector2 offset{RandomHopLength(), RandomHopLength()};
    const Vector2 bounce = start + offset * kFirstHopShare;
    const float lift = Random::Range(0.6f, 1.f);
    const float flightSeconds = Random::Range(kShortestFlight, kLongestFlight);
    Sequence(this)
        .Append(Hop(icon, start, bounce, lift, kFirstHopSeconds))
        .Append(Hop(icon, bounce, start + offset, lift, kSecondHopSeconds))
        .Wait(kRestSeconds)
        .Append(FlyToEnd(icon, flightSeconds))
        .Call([this] { Close(); });
}

// Flies a single icon whatever ItemCount says, so one arrival is enough to close.
void UIItemsFlyForm::PlayFlyType4() {
    FlyToEnd(ShowAtStart(0), Random::Range(kShortestDrop, kLongestDrop)).OnComplete([this] { Arrive(1); });
}

}  // namespace Orvane
