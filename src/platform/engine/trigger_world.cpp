#include "platform/engine/trigger_world.h"

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/trigger.h"

namespace Orvane {
namespace {

using Body = TriggerWorld::Body;

Vector2 YAxis(const Body& body) { return {-body.xAxis.y, body.xAxis.x}; }

bool CircleTouches(const Body& circle, const Body& other) {
    const Vector2 offset = circle.centre - other.centre;
    const Vector2 outside{std::max(std::abs(Dot(offset, other.xAxis)) - other.halfSize.x, 0.f),
                          std::max(std::abs(Dot(offset, YAxis(other))) - other.halfSize.y, 0.f)};
    const float reach = circle.radius + other.radius;
    return outside.LengthSquared() <= reach * reach;
}

float ExtentAlong(const Body& body, Vector2 axis) {
    return std::abs(Dot(body.xAxis, axis)) * body.halfSize.x + std::abs(Dot(YAxis(body), axis)) * body.halfSize.y +
           body.radius;
}

bool Touch(const Body& a, const Body& b) {
    if (a.halfSize == Vector2{}) return CircleTouches(a, b);
    if (b.halfSize == Vector2{}) return CircleTouches(b, a);
    for (Vector2 axis : {a.xAxis, YAxis(a), b.xAxis, YAxis(b)})
        if (std::abs(Dot(a.centre - b.centre, axis)) > ExtentAlong(a, axis) + ExtentAlong(b, axis)) return false;
    return true;
}

}  // namespace

TriggerWorld::TriggerWorld() {
    Engine::Current().On(Phase::Triggers).Add(Owner::Forever(), [this](float) { Update(); });
}

Body TriggerWorld::Place(const Trigger& trigger) {
    const Affine toWorld = trigger.Object().LocalToWorld();
    const Trigger::Shape shape = trigger.LocalShape();
    const Vector2 scale{toWorld.xAxis.Length(), toWorld.yAxis.Length()};
    Body body{const_cast<Trigger*>(&trigger), toWorld.Point(trigger.offset),
              scale.x > 0 ? toWorld.xAxis / scale.x : Vector2{1, 0}, shape.halfSize * scale,
              shape.radius * std::max(scale.x, scale.y)};
    body.bounds = Rect::Around(body.centre, Vector2{ExtentAlong(body, {1, 0}), ExtentAlong(body, {0, 1})} * 2);
    return body;
}

void TriggerWorld::Forget(Trigger& trigger) {
    sensors.ForEach([&](Trigger& sensor) {
        if (std::erase(sensor.touching_, &trigger) > 0) Tell(sensor, trigger, &Component::OnTriggerLeave);
    });
}

int TriggerWorld::CellOf(float coordinate) {
    constexpr float kFarthest = 1e6f;
    return std::abs(coordinate) < kFarthest ? static_cast<int>(std::floor(coordinate / kCellSize)) : 0;
}

void TriggerWorld::Tell(Trigger& sensor, Trigger& other, void (Component::*callback)(Trigger&)) {
    const SceneObject& object = sensor.Object();
    for (std::size_t i = 0; i < object.Components().size() && sensor.IsRunning(); ++i) {
        Component& component = *object.Components()[i];
        if (component.IsRunning()) Guarded(object.Name(), [&] { (component.*callback)(other); });
    }
}

void TriggerWorld::Update() {
    if (sensors.Size() == 0) return;
    FillGrid();
    for (const Body& body : bodies_) {
        if (!body.trigger->Senses() || !body.trigger->IsRunning()) continue;
        FindContacts(body);
        Report(*body.trigger);
    }
}

void TriggerWorld::FillGrid() {
    bodies_.clear();
    large_.clear();
    triggers.ForEach([&](Trigger& trigger) { bodies_.push_back(Place(trigger)); });
    firstInCell_.fill(kNone);
    nextInCell_.resize(bodies_.size());
    for (int i = 0; i < std::ssize(bodies_); ++i) {
        const Body& body = bodies_[i];
        if (std::max(body.bounds.width, body.bounds.height) > kCellSize) {
            large_.push_back(i);
            continue;
        }
        const int cell =
            (CellOf(body.centre.y) & (kGridSide - 1)) * kGridSide + (CellOf(body.centre.x) & (kGridSide - 1));
        nextInCell_[i] = std::exchange(firstInCell_[cell], i);
    }
}

void TriggerWorld::FindContacts(const Body& sensor) {
    contacts_.clear();
    const auto consider = [&](int index) {
        const Body& other = bodies_[index];
        if (other.trigger != sensor.trigger && Touch(sensor, other)) contacts_.push_back(index);
    };
    for (int index : large_) consider(index);

    const Vector2 margin{kCellSize / 2, kCellSize / 2};
    const Vector2 min = sensor.bounds.Min() - margin, max = sensor.bounds.Max() + margin;
    const int left = CellOf(min.x), right = std::min(CellOf(max.x), left + kGridSide - 1);
    const int bottom = CellOf(min.y), top = std::min(CellOf(max.y), bottom + kGridSide - 1);
    for (int y = bottom; y <= top; ++y)
        for (int x = left; x <= right; ++x) {
            const int cell = (y & (kGridSide - 1)) * kGridSide + (x & (kGridSide - 1));
            for (int index = firstInCell_[cell]; index != kNone; index = nextInCell_[index]) consider(index);
        }
    // In the order in which they were enabled, whatever cells they stand in.
    std::sort(contacts_.begin(), contacts_.end());
}

void TriggerWorld::Report(Trigger& sensor) {
    const unsigned long touchedBefore = ++mark_, touchesNow = ++mark_;
    before_.assign(sensor.touching_.begin(), sensor.touching_.end());
    for (const Ref<Trigger>& other : before_)
        if (other) other->mark_ = touchedBefore;

    for (int index : contacts_) {
        Trigger& other = *bodies_[index].trigger;
        // An earlier callback may have hidden either of them.
        if (!sensor.IsRunning()) return;
        if (!other.IsRunning()) continue;
        const bool stays = std::exchange(other.mark_, touchesNow) == touchedBefore;
        if (!stays) sensor.touching_.emplace_back(&other);
        Tell(sensor, other, stays ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
    }
    std::erase_if(sensor.touching_, [&](const Ref<Trigger>& other) { return !other || other->mark_ != touchesNow; });
    for (const Ref<Trigger>& other : before_)
        if (other && other->mark_ == touchedBefore) Tell(sensor, *other, &Component::OnTriggerLeave);
}

}  // namespace Orvane
