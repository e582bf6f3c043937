/*
 * Finds once a frame which shapes each sensor touches, and tells it what entered, stayed and left.
 * Update places the shapes as bodies, sorts them into one grid for each sensed tag in use, then
 * takes the sensors in turn: FindContacts collects indices into the bodies, and Report compares
 * them with what the sensor touched before. Clustered shapes that no sensor can need are left
 * unplaced to save work. Callbacks run in the midst of this and may enable, hide, retag or destroy
 * triggers, which is why much of the order here matters.
 */
#include "platform/engine/trigger_world.h"

#include <limits>

#include "platform/engine/cluster.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/trigger.h"

namespace Orvane {
namespace {

using Body = TriggerWorld::Body;

// The x axis turned a quarter to the left, so a body stays a rectangle even under a sheared
// transform.
Vector2 YAxis(const Body& body) { return {-body.xAxis.y, body.xAxis.x}; }

bool CircleTouches(const Body& circle, const Body& other) {
    const Vector2 offset = circle.centre - other.centre;
    const Vector2 outside{std::max(std::abs(Dot(offset, other.xAxis)) - other.halfSize.x, 0.f),
                          std::max(std::abs(Dot(offset, YAxis(other))) - other.halfSize.y, 0.f)};
    const float reach = circle.radius + other.radius;
    return outside.LengthSquared() <= reach * reach;
}

// Half the length of the body's shadow on an axis of length 1. A 1 by 1 box turned by 45 degrees
// reaches about 0.71 along the world's x axis.
float ExtentAlong(const Body& body, Vector2 axis) {
    return std::abs(Dot(body.xAxis, axis)) * body.halfSize.x + std::abs(Dot(YAxis(body), axis)) * body.halfSize.y +
           body.radius;
}

// Whether the upright boxes come close: what Touch needs, and a good deal cheaper. The slack keeps it from refusing a
// pair that Touch, measuring along other axes with other roundings, would take.
bool Near(const Rect& a, const Rect& b) {
    constexpr float kSlack = 1e-3f;
    return a.x <= b.x + b.width + kSlack && b.x <= a.x + a.width + kSlack && a.y <= b.y + b.height + kSlack &&
           b.y <= a.y + a.height + kSlack;
}

bool Touch(const Body& a, const Body& b) {
    if (a.halfSize == Vector2{}) return CircleTouches(a, b);
    if (b.halfSize == Vector2{}) return CircleTouches(b, a);
    // Two rectangles are apart exactly when their shadows are apart along one of these four axes.
    for (Vector2 axis : {a.xAxis, YAxis(a), b.xAxis, YAxis(b)})
        if (std::abs(Dot(a.centre - b.centre, axis)) > ExtentAlong(a, axis) + ExtentAlong(b, axis)) return false;
    return true;
}

// Those beyond either end, and any that are not a number, share the cell at that end.
int CellAlong(float offset, float cellSize, int cells) {
    const float cell = offset / cellSize;
    // Written as a negation so that a value that is not a number ends here too.
    if (!(cell >= 1)) return 0;
    // Compared as floats before the cast, since casting a float too large for an int is undefined.
    return cell < static_cast<float>(cells) ? static_cast<int>(cell) : cells - 1;
}

}  // namespace

TriggerWorld::TriggerWorld() {
    Engine::Current().On(Phase::Triggers).Add(Owner::Forever(), [this](float) { Update(); });
}

Body TriggerWorld::Place(const Trigger& trigger) {
    const Affine toWorld = trigger.Object().LocalToWorld();
    const Trigger::Shape shape = trigger.LocalShape();
    const Vector2 scale{toWorld.xAxis.Length(), toWorld.yAxis.Length()};
    // An x axis of no length gives no direction, so the world's is taken rather than dividing by
    // 0. A circle stays a circle under uneven scale and takes the larger one: radius 0.5 scaled by
    // 2 and 3 becomes 1.5.
    Body body{const_cast<Trigger*>(&trigger), toWorld.Point(trigger.offset),
              scale.x > 0 ? toWorld.xAxis / scale.x : Vector2{1, 0}, shape.halfSize * scale,
              shape.radius * std::max(scale.x, scale.y)};
    body.bounds = Rect::Around(body.centre, Vector2{ExtentAlong(body, {1, 0}), ExtentAlong(body, {0, 1})} * 2);
    return body;
}

int TriggerWorld::ShapesLeftWaiting() const {
    return static_cast<int>(
        std::count_if(bodies_.begin(), bodies_.end(), [](const Body& body) { return !body.placed; }));
}

// Tells the leaves at once, while the trigger can still be handed to the callbacks; the next frame
// would be too late. Sensors that have ceased to sense are no longer in sensors_ but may still
// hold it, hence the second walk.
void TriggerWorld::Forget(Trigger& trigger) {
    const auto leave = [&](Trigger& sensor) {
        if (std::erase(sensor.touching_, &trigger) > 0) Tell(sensor, trigger, &Component::OnTriggerLeave);
    };
    sensors_.ForEach(leave);
    // By index, for a leave may make another cease.
    for (std::size_t i = 0; i < ceased_.size(); ++i)
        if (Trigger* sensor = ceased_[i].Get(); sensor && !sensor->senses_) leave(*sensor);
}

void TriggerWorld::Tell(Trigger& sensor, Trigger& other, void (Component::*callback)(Trigger&)) {
    const SceneObject& object = sensor.Object();
    // The size and the sensor's state are read anew at each step, because a callback may change
    // the components or stop the sensor.
    for (std::size_t i = 0; i < object.Components().size() && sensor.IsRunning(); ++i) {
        Component& component = *object.Components()[i];
        if (component.IsRunning()) Guarded(object.Name(), [&] { (component.*callback)(other); });
    }
}

void TriggerWorld::Join(Trigger& trigger) {
    triggers_.Add(&trigger, trigger.place_);
    if (!trigger.senses_) return;
    // A second join must not count the sensor twice, or its grid would be filled after the last
    // sensor had left.
    if (trigger.sensorPlace_ != ActiveList<Trigger>::kNotListed) return;
    trigger.grid_ = GridFor(trigger.sensedTag_);
    ++grids_[trigger.grid_].sensors;
    sensors_.Add(&trigger, trigger.sensorPlace_);
}

void TriggerWorld::Leave(Trigger& trigger) {
    triggers_.Remove(trigger.place_);
    if (trigger.sensorPlace_ == ActiveList<Trigger>::kNotListed) return;
    // Goes by the grid noted in Join, not by the tag: when SetSensedTag calls Rejoin, the tag is
    // already the new one.
    --grids_[trigger.grid_].sensors;
    sensors_.Remove(trigger.sensorPlace_);
}

void TriggerWorld::Rejoin(Trigger& trigger) {
    Leave(trigger);
    Join(trigger);
    // One that still senses gets its leaves from the usual walk in Update. One that has ceased is
    // passed over there, so it is put down here for a last report.
    if (!trigger.senses_ && !trigger.touching_.empty()) ceased_.emplace_back(&trigger);
}

void TriggerWorld::ReportThoseThatCeased() {
    if (ceased_.empty()) return;
    // With no contacts, Report takes everything the sensor touched as left. A sensor listed twice
    // is told once, for the first report empties its list.
    contacts_.clear();
    // A leave may make another cease, which then hears of it in the next frame.
    for (const Ref<Trigger>& ceased : std::exchange(ceased_, {}))
        if (Trigger* sensor = ceased.Get(); sensor && sensor->IsRunning() && !sensor->senses_) Report(*sensor);
}

// Grids are added but not taken away again, so the index that a trigger keeps stays good while its
// grid has no sensors.
int TriggerWorld::GridFor(std::string_view tag) {
    const auto found = std::find_if(grids_.begin(), grids_.end(), [&](const Grid& grid) { return grid.tag == tag; });
    if (found != grids_.end()) return static_cast<int>(found - grids_.begin());
    grids_.emplace_back().tag = tag;
    return static_cast<int>(grids_.size()) - 1;
}

void TriggerWorld::Update() {
    pairsTested_ = 0;
    // Comes before the early return, for the last sensor may be the one that ceased.
    ReportThoseThatCeased();
    if (sensors_.Size() == 0) return;
    PlaceAll();
    // Before any callback, which may hide or retag what the grids hold.
    for (Grid& grid : grids_) {
        // Cleared for unused grids too, so that one needed later in the walk is filled from this
        // frame's bodies and not read as it was left.
        grid.filled = false;
        if (grid.sensors > 0) Fill(grid);
    }
    PlaceThoseNearTheirTag();
    for (Body& body : bodies_) {
        Trigger& trigger = *body.trigger;
        // Asked again here, since a callback for an earlier body may have stopped or silenced this
        // one. A trigger enabled during the walk has no body until the next frame.
        if (!trigger.Senses() || !trigger.IsRunning()) continue;
        if (!body.placed) {
            // One whose cluster nothing it listens for came near touches nothing, and touched nothing before.
            if (trigger.grid_ == body.quietIn) continue;
            body = Place(trigger);
        }
        // One that began to sense during this walk may look in a grid that nothing needed at its start.
        Grid& grid = grids_[trigger.grid_];
        if (!grid.filled) Fill(grid);
        // The grid is not used after this, so the callbacks in Report are free to add others.
        FindContacts(body, grid);
        Report(trigger);
    }
}

// Gives each listed trigger a body, placed or waiting, in the order of the list, then sizes the
// cells that all the grids share. Bodies outside that area, such as waiting ones placed later,
// fall into the end cells, and so do searches that reach beyond it.
void TriggerWorld::PlaceAll() {
    bodies_.clear();
    waiting_.clear();
    triggers_.ForEach([&](Trigger& trigger) {
        if (!MayWait(trigger)) return bodies_.push_back(Place(trigger));
        waiting_.push_back(static_cast<int>(bodies_.size()));
        bodies_.push_back({.trigger = &trigger, .placed = false});
    });
    // The box of the centres of those that the cells hold, leaving out any that stray too far to count.
    constexpr float kFarthest = 1e6f;
    Vector2 min{kFarthest, kFarthest}, max{-kFarthest, -kFarthest};
    for (const Body& body : bodies_) {
        const Vector2 centre = body.centre;
        if (!body.placed) continue;
        if (std::max(body.bounds.width, body.bounds.height) > kCellSize) continue;
        if (!(std::abs(centre.x) < kFarthest && std::abs(centre.y) < kFarthest)) continue;
        min = {std::min(min.x, centre.x), std::min(min.y, centre.y)};
        max = {std::max(max.x, centre.x), std::max(max.y, centre.y)};
    }
    // No centre counted: a single cell at the origin will do.
    if (min.x > max.x) min = max = {};
    origin_ = min;
    const auto cellsOver = [](float length) {
        // A length of 2.5 cells gives 3, and a length of 0 gives 1. The limit is applied before
        // the cast, so a huge length cannot overflow.
        return static_cast<int>(std::min(std::floor(length / kCellSize) + 1, static_cast<float>(kMostCells)));
    };
    columns_ = cellsOver(max.x - min.x);
    rows_ = cellsOver(max.y - min.y);
}

// Each cell is a linked list of body indices: firstInCell holds its head and nextInCell the links.
// Bodies larger than a cell go into a list of their own, so the rest reach at most half a cell
// from their centre, which the searches rely on.
void TriggerWorld::Fill(Grid& grid) {
    grid.filled = true;
    // Only the cells used last time are reset, not the whole array. It does not shrink, so these
    // indices hold even if the columns have changed since.
    for (const int cell : grid.usedCells) grid.firstInCell[cell] = kNone;
    grid.usedCells.clear();
    const std::size_t cells = static_cast<std::size_t>(columns_) * rows_;
    if (grid.firstInCell.size() < cells) grid.firstInCell.resize(cells, kNone);
    grid.nextInCell.resize(bodies_.size());
    grid.large.clear();
    constexpr float kFar = std::numeric_limits<float>::max();
    Vector2 min{kFar, kFar}, max{-kFar, -kFar};
    for (int i = 0; i < std::ssize(bodies_); ++i) {
        const Body& body = bodies_[i];
        if (!grid.tag.empty() && body.trigger->Object().Tag() != grid.tag) continue;
        // A grid first needed in the middle of the walk may hold one that was left waiting.
        if (!body.placed) bodies_[i] = Place(*body.trigger);
        min = {std::min(min.x, body.bounds.x), std::min(min.y, body.bounds.y)};
        max = {std::max(max.x, body.bounds.Max().x), std::max(max.y, body.bounds.Max().y)};
        if (std::max(body.bounds.width, body.bounds.height) > kCellSize) {
            grid.large.push_back(i);
            continue;
        }
        const int cell = Row(body.centre.y) * columns_ + Column(body.centre.x);
        if (grid.firstInCell[cell] == kNone) grid.usedCells.push_back(cell);
        // Puts the body at the head: after 2 and then 5 in one cell, the head is 5, its next is 2,
        // and 2 ends the list.
        grid.nextInCell[i] = std::exchange(grid.firstInCell[cell], i);
    }
    // An empty grid gets a box at the far end of the float range, so that Near turns ordinary
    // boxes away at once.
    grid.held = min.x <= max.x ? Rect::Between(min, max) : Rect{kFar, kFar, 0, 0};
}

// A body may wait only if its cluster can answer for it and no grid in use would hold it. A sensor
// must also listen for a tag and touch nothing, because one in touch has a stay or a leave to be
// told this frame.
bool TriggerWorld::MayWait(const Trigger& trigger) const {
    if (!trigger.cluster_) return false;
    if (trigger.senses_ && (trigger.sensedTag_.empty() || !trigger.touching_.empty())) return false;
    const std::string& tag = trigger.Object().Tag();
    return std::none_of(grids_.begin(), grids_.end(),
                        [&](const Grid& grid) { return grid.sensors > 0 && (grid.tag.empty() || grid.tag == tag); });
}

// Runs after the grids are filled, as it searches them with the box of the whole cluster. A sensor
// whose cluster has no box is placed, since nothing shows that it is quiet.
void TriggerWorld::PlaceThoseNearTheirTag() {
    for (const int index : waiting_) {
        Body& body = bodies_[index];
        const Trigger& trigger = *body.trigger;
        if (!trigger.senses_) continue;
        const std::optional<Rect> box = trigger.cluster_->Box(trigger.Object());
        if (!box || IsNearAnyIn(*box, grids_[trigger.grid_]))
            body = Place(trigger);
        else
            body.quietIn = trigger.grid_;
    }
}

// The grid is filled.
bool TriggerWorld::IsNearAnyIn(const Rect& box, const Grid& grid) const {
    if (!Near(box, grid.held)) return false;
    const auto near = [&](int index) { return Near(box, bodies_[index].bounds); };
    if (std::any_of(grid.large.begin(), grid.large.end(), near)) return true;
    // The cells go by centres, so a shape whose centre is up to half a cell outside the box may
    // still reach into it.
    const Vector2 margin{kCellSize / 2, kCellSize / 2};
    const Vector2 min = box.Min() - margin, max = box.Max() + margin;
    for (int y = Row(min.y); y <= Row(max.y); ++y)
        for (int x = Column(min.x); x <= Column(max.x); ++x)
            for (int index = grid.firstInCell[y * columns_ + x]; index != kNone; index = grid.nextInCell[index])
                if (near(index)) return true;
    return false;
}

int TriggerWorld::Column(float x) const { return CellAlong(x - origin_.x, kCellSize, columns_); }

int TriggerWorld::Row(float y) const { return CellAlong(y - origin_.y, kCellSize, rows_); }

// Leaves in contacts_ the indices of the bodies that the sensor touches. A body is either large or
// in one cell, so none is listed twice; Report needs this, as it would take a second mention for
// an enter.
void TriggerWorld::FindContacts(const Body& sensor, const Grid& grid) {
    contacts_.clear();
    const auto consider = [&](int index) {
        const Body& other = bodies_[index];
        // A sensor that has the tag it listens for is in its own grid.
        if (other.trigger == sensor.trigger) return;
        ++pairsTested_;
        if (Near(sensor.bounds, other.bounds) && Touch(sensor, other)) contacts_.push_back(index);
    };
    for (int index : grid.large) consider(index);

    // A shape in the cells holds its centre in them, and reaches at most half a cell beyond.
    const Vector2 margin{kCellSize / 2, kCellSize / 2};
    const Vector2 min = sensor.bounds.Min() - margin, max = sensor.bounds.Max() + margin;
    const int left = Column(min.x), right = Column(max.x), bottom = Row(min.y), top = Row(max.y);
    for (int y = bottom; y <= top; ++y)
        for (int x = left; x <= right; ++x)
            for (int index = grid.firstInCell[y * columns_ + x]; index != kNone; index = grid.nextInCell[index])
                consider(index);
    // In the order in which they were enabled, whatever cells they stand in.
    std::sort(contacts_.begin(), contacts_.end());
}

// Two fresh marks in each call tell old contacts from new without clearing anything. Say they are
// 11 and 12, the sensor touched A and B, and now touches B and C: A and B get 11, B turns to 12
// and stays, C gets 12 and enters, and A, still at 11, leaves.
void TriggerWorld::Report(Trigger& sensor) {
    if (contacts_.empty() && sensor.touching_.empty()) return;
    const unsigned long touchedBefore = ++mark_, touchesNow = ++mark_;
    // Works from a copy, because callbacks can change touching_ through Forget or OnDisable.
    before_.assign(sensor.touching_.begin(), sensor.touching_.end());
    for (const Ref<Trigger>& other : before_)
        if (other) other->mark_ = touchedBefore;

    for (int index : contacts_) {
        Trigger& other = *bodies_[index].trigger;
        // An earlier callback may have hidden either of them.
        if (!sensor.IsRunning()) return;
        // Keeps its old mark, so if it was touched before it is told as a leave below.
        if (!other.IsRunning()) continue;
        const bool stays = std::exchange(other.mark_, touchesNow) == touchedBefore;
        // Noted before the callback, so that if this destroys the other shape, Forget finds it
        // here and tells the leave.
        if (!stays) sensor.touching_.emplace_back(&other);
        Tell(sensor, other, stays ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
    }
    // Drops those that left before telling of them, so that Forget, if a callback brings it about,
    // does not tell the same leave again.
    std::erase_if(sensor.touching_, [&](const Ref<Trigger>& other) { return !other || other->mark_ != touchesNow; });
    for (const Ref<Trigger>& other : before_)
        if (other && other->mark_ == touchedBefore) Tell(sensor, *other, &Component::OnTriggerLeave);
}

}  // namespace Orvane
