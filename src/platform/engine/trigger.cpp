/*
 * Holds the settings of the trigger shapes and keeps TriggerWorld's lists in step with them.
 * Enabling joins the world, disabling leaves it, and a change of what a running trigger senses
 * makes it join anew.
 */
#include "platform/engine/trigger.h"

#include "platform/base/service.h"
#include "platform/engine/fields.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/trigger_world.h"

namespace Orvane {

ORVANE_COMPONENT(CircleTrigger);
ORVANE_COMPONENT(BoxTrigger);
ORVANE_COMPONENT(EdgeOutline);

void Trigger::SetSenses(bool senses) {
    if (senses == senses_) return;
    senses_ = senses;
    // One that is not running is in no list; OnEnable will join it with the new value.
    if (IsRunning()) Service<TriggerWorld>().Rejoin(*this);
}

void Trigger::SetSensedTag(std::string tag) {
    if (tag == sensedTag_) return;
    sensedTag_ = std::move(tag);
    // Without sensing, the tag decides nothing in the world's lists, so it is only stored.
    if (IsRunning() && senses_) Service<TriggerWorld>().Rejoin(*this);
}

Rect Trigger::Bounds() const { return TriggerWorld::Place(*this).bounds; }

void Trigger::Read(Fields& fields) {
    fields.Read("offset", offset);
    fields.Read("senses", senses_);
    fields.Read("sensesTag", sensedTag_);
}

void Trigger::OnEnable() {
    cluster_ = ClusterSeat::Find(Object());
    Service<TriggerWorld>().Join(*this);
}

void Trigger::OnDisable() {
    Service<TriggerWorld>().Leave(*this);
    // The sensor itself is told of no leaves, and it starts afresh when enabled again.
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
