#include "platform/framework/fsm.h"

#include "platform/base/guard.h"

namespace Orvane {

void FsmBase::Clear() {
    Unlist();
    data_.Clear();
}

void FsmBase::Unlist() {
    if (FsmModule* module = FindService<FsmModule>()) module->machines_.Remove(place_);
}

void FsmModule::List(FsmBase& fsm, std::string_view name) {
    fsm.name_ = name;
    machines_.Add(&fsm, fsm.place_);
}

// Each machine is held while it runs, because its owner may let go of it from inside a state.

void FsmModule::Update(float elapseSeconds, float realElapseSeconds) {
    machines_.ForEach([=](FsmBase& fsm) {
        const Pooled<FsmBase> keep(&fsm);
        Guarded(fsm.Name(), [&] { fsm.Update(elapseSeconds, realElapseSeconds); });
    });
}

void FsmModule::Shutdown() {
    machines_.ForEach([](FsmBase& fsm) {
        const Pooled<FsmBase> keep(&fsm);
        Guarded(fsm.Name(), [&] { fsm.Destroy(); });
    });
}

}  // namespace Orvane
