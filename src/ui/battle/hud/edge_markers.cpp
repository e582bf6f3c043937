#include "ui/battle/hud/edge_markers.h"

#include <algorithm>
#include <climits>

#include "platform/engine/rect_transform.h"
#include "ui/battle/hud/position_cells.h"

namespace Orvane {

ORVANE_COMPONENT(EdgeMarkers);

namespace {

// How much nearer, in the frame's units, a marker must be to go before one that went before it in the last frame: as
// the camera and the armies move, two markers that are about as near would otherwise swap places back and forth.
constexpr float kNearerBy = 160;
// How far a marker may slide from its own place, in its lengths along the edge.
constexpr float kFarthestSlide = 3;
// Rectangles that only touch leave each other free.
constexpr float kTouch = 0.01f;

bool RunsUpAndDown(EdgePlace::Edge edge) { return edge == EdgePlace::Edge::Right || edge == EdgePlace::Edge::Left; }

// A vector's two parts, as the part along an edge and the part across it.
float Along(Vector2 v, bool upAndDown) { return upAndDown ? v.y : v.x; }
float Across(Vector2 v, bool upAndDown) { return upAndDown ? v.x : v.y; }

}  // namespace

void EdgeMarkers::Arrange() {
    markers_.clear();
    for (const auto& child : Object().Children()) {
        auto* marker = child->Get<UIBattlePositionCell>();
        if (!marker) continue;
        if (marker->WantsShowing()) {
            markers_.push_back(marker);
        } else {
            marker->order_ = INT_MAX;
            marker->placed_.reset();
        }
    }
    Order();

    taken_.clear();
    for (UIBattlePositionCell* marker : markers_) {
        float along = 0;
        const bool hasRoom = FindRoom(*marker, along);
        marker->gaveWay_ = !hasRoom;
        marker->Object().SetActive(hasRoom);
        marker->placed_.reset();
        if (!hasRoom) continue;
        Vector2 position = marker->home_.position;
        (RunsUpAndDown(marker->home_.edge) ? position.y : position.x) = along;
        marker->Object().SetLocalPosition(position);
        marker->placed_ = EdgePlace{position, marker->home_.edge};
        taken_.push_back(Rect::Around(position, marker->Object().Rectangle()->Size()));
    }
}

void EdgeMarkers::Order() {
    // The order of the last frame, those that have just come at the end; then the nearer move up past the farther,
    // past one that was there before only when they are well nearer.
    const auto bubble = [this](auto goesBefore) {
        for (std::size_t i = 1; i < markers_.size(); ++i)
            for (std::size_t j = i; j > 0 && goesBefore(*markers_[j], *markers_[j - 1]); --j)
                std::swap(markers_[j], markers_[j - 1]);
    };
    bubble([](const UIBattlePositionCell& a, const UIBattlePositionCell& b) { return a.order_ < b.order_; });
    bubble([](const UIBattlePositionCell& a, const UIBattlePositionCell& b) {
        const bool isNew = a.order_ == INT_MAX || b.order_ == INT_MAX;
        return a.farOff_ + (isNew ? 0 : kNearerBy) < b.farOff_;
    });
    for (std::size_t i = 0; i < markers_.size(); ++i) markers_[i]->order_ = static_cast<int>(i);
}

bool EdgeMarkers::FindRoom(const UIBattlePositionCell& marker, float& along) const {
    const bool upAndDown = RunsUpAndDown(marker.home_.edge);
    const Vector2 size = marker.Object().Rectangle()->Size();
    const float home = Along(marker.home_.position, upAndDown), length = Along(size, upAndDown);
    const float reach = (Along(Object().Rectangle()->Size(), upAndDown) - length) / 2;
    const float lowest = std::max(-reach, home - kFarthestSlide * length);
    const float highest = std::min(reach, home + kFarthestSlide * length);
    const float across = Across(marker.home_.position, upAndDown), width = Across(size, upAndDown);

    // Only what lies across the marker's own strip can be in its way.
    const auto inTheWay = [&](const Rect& other) {
        return Across(other.Min(), upAndDown) < across + width / 2 - kTouch &&
               Across(other.Max(), upAndDown) > across - width / 2 + kTouch;
    };
    const auto isFree = [&](float at) {
        if (at < lowest - kTouch || at > highest + kTouch) return false;
        return std::none_of(taken_.begin(), taken_.end(), [&](const Rect& other) {
            return inTheWay(other) && Along(other.Min(), upAndDown) < at + length / 2 - kTouch &&
                   Along(other.Max(), upAndDown) > at - length / 2 + kTouch;
        });
    };
    // Home when it is free, so that it goes back when it can. Else just clear of a marker in the way: on the side
    // nearest to where it was in the last frame, so that it does not hop from one side to the other, or else nearest to
    // home.
    along = home;
    if (isFree(home)) return true;
    const float last =
        marker.placed_ && marker.placed_->edge == marker.home_.edge ? Along(marker.placed_->position, upAndDown) : home;
    bool found = false;
    for (const Rect& other : taken_) {
        if (!inTheWay(other)) continue;
        for (const float at :
             {Along(other.Min(), upAndDown) - length / 2, Along(other.Max(), upAndDown) + length / 2}) {
            if ((found && std::abs(at - last) >= std::abs(along - last)) || !isFree(at)) continue;
            found = true;
            along = at;
        }
    }
    return found;
}

}  // namespace Orvane
