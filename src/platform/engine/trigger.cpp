#include "platform/engine/trigger.h"

#include "platform/base/service.h"
#include "platform/engine/fields.h"
#include "platform/engine/trigger_world.h"

namespace Orvane {

ORVANE_COMPONENT(CircleTrigger);
ORVANE_COMPONENT(BoxTrigger);
ORVANE_COMPONENT(EdgeOutline);

void Trigger::SetSenses(bool senses) {
    if (senses == senses_) return;
    senses_ = senses;
    if (!IsRunning()) return;
    OnDisable();
    OnEnable();
}

Rect Trigger::Bounds() const { return TriggerWorld::Place(*this).bounds; }

void Trigger::Read(Fields& fields) {
    fields.Read("offset", offset);
    fields.Read("senses", senses_);
}

void Trigger::OnEnable() {
    TriggerWorld& world = Service<TriggerWorld>();
    world.triggers.Add(this, place_);
    if (senses_) world.sensors.Add(this, sensorPlace_);
}

void Trigger::OnDisable() {
    TriggerWorld& world = Service<TriggerWorld>();
    world.triggers.Remove(place_);
    world.sensors.Remove(sensorPlace_);
    touching_.clear();
}

void Trigger::OnDestroy() { Service<TriggerWorld>().Forget(*this); }

void CircleTrigger::Read(Fields& fields) {
    Trigger::Read(fields);
    fields.Read("radius", radius);
}

void BoxTrigger::Read(Fields& fields) {
    Trigger::Read(fields);
    fields.Read("size", size);
}

void EdgeOutline::Read(Fields& fields) { fields.Read("points", points); }

}  // namespace Orvane
