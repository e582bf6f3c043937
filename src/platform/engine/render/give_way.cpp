/*
 * Each GiveWay joins the stage's layout while enabled, and LayOut settles all of them in two
 * passes. The first finds the home rectangle of those in sight; the second goes through them by
 * precedence and gives each a place clear of those already taken. The results are left in the
 * GiveWay itself, where Place and Drawn read them.
 */
#include "platform/engine/render/give_way.h"

#include <algorithm>

#include "platform/engine/fields.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/stage.h"
#include "platform/engine/scene_object.h"

namespace Orvane {
namespace {

// Negative, so that neither can be mistaken for an index into steps.
constexpr int kHome = -1, kNowhere = -2;

}  // namespace

ORVANE_COMPONENT(GiveWay);

void GiveWay::Read(Fields& fields) {
    fields.Read("rank", rank);
    fields.Read("box", box);
    fields.Read("steps", steps);
}

std::optional<Rect> GiveWay::Drawn() const {
    if (!IsRunning() || !laidOut_ || hidden_) return std::nullopt;
    return placed_;
}

void GiveWay::OnEnable() {
    own_ = Object().Get<Renderer>();
    Stage::GivingWay().Add(*this);
}

void GiveWay::OnDisable() {
    Stage::GivingWay().Remove(*this);
    // With this cleared, Place no longer shifts or hides the renderers, whatever the last layout
    // left behind.
    laidOut_ = false;
}

void GiveWayLayout::Add(GiveWay& way) {
    // Each enabling takes a new number, so one that is switched off and on again ranks as the
    // newest among its equals.
    way.since_ = ++enabled_;
    way.lastStep_ = kHome;
    ways_.Add(&way, way.layoutPlace_);
}

void GiveWayLayout::Remove(GiveWay& way) { ways_.Remove(way.layoutPlace_); }

void GiveWayLayout::LayOut(const Affine& worldToScreen, const Rect& view, const Rect& screen) {
    inSight_.clear();
    ways_.ForEach([&](GiveWay& way) {
        // Cleared before the early returns, so one out of sight does not keep last frame's result.
        way.laidOut_ = false;
        const Affine toWorld = way.Object().LocalToWorld();
        std::optional<Rect> box;
        if (way.box != Vector2{})
            box = Rect::Around({}, way.box);
        else if (way.own_)
            box = way.own_->InkBounds();
        if (!box) return;
        const Rect inWorld = toWorld.Bounds(*box);
        if (!inWorld.Overlaps(view)) return;
        // For now this is the home place; the second pass replaces it with the chosen one.
        way.placed_ = worldToScreen.Bounds(inWorld);
        inSight_.push_back(&way);
    });
    // No two running ones share a since_, so the order is fully determined although std::sort is
    // not stable.
    std::sort(inSight_.begin(), inSight_.end(), [](const GiveWay* a, const GiveWay* b) {
        return a->rank != b->rank ? a->rank > b->rank : a->since_ < b->since_;
    });

    taken_.clear();
    for (GiveWay* way : inSight_) {
        way->laidOut_ = true;
        const Rect home = way->placed_;
        const auto steps = static_cast<int>(way->steps.size());
        const auto at = [&](int step) {
            if (step == kHome) return home;
            const Vector2 shift = worldToScreen.Direction(way->steps[step]);
            return Rect{home.x + shift.x, home.y + shift.y, home.width, home.height};
        };
        // A step aside is of no use where the screen cuts it off.
        const auto fits = [&](int step) {
            const Rect rect = at(step);
            return IsFree(rect) && (step == kHome || (screen.Contains(rect.Min()) && screen.Contains(rect.Max())));
        };
        // Home first, so that it goes back when it can; then where it went last, so that it does not hop about.
        int chosen = fits(kHome) ? kHome : kNowhere;
        // steps is public and may have become shorter since, so the remembered index is checked
        // before use.
        if (chosen == kNowhere && way->lastStep_ >= 0 && way->lastStep_ < steps && fits(way->lastStep_))
            chosen = way->lastStep_;
        for (int step = 0; chosen == kNowhere && step < steps; ++step)
            if (fits(step)) chosen = step;

        way->hidden_ = chosen == kNowhere;
        // A hidden one takes no room, so a lower rank may still use the spot, and it keeps
        // lastStep_ for its return.
        if (way->hidden_) continue;
        way->lastStep_ = chosen;
        way->placed_ = at(chosen);
        way->shift_ = way->placed_.Min() - home.Min();
        taken_.push_back(way->placed_);
    }
}

bool GiveWayLayout::IsFree(const Rect& rect) const {
    return std::none_of(taken_.begin(), taken_.end(), [&](const Rect& other) { return other.Overlaps(rect); });
}

}  // namespace Orvane
