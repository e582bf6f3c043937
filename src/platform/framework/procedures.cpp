/*
 * Builds the program's phases from their names and runs them as the states of one machine. Each
 * phase's factory is registered during static initialization; Start looks the factories up, makes
 * the states and enters the entrance, and Shutdown undoes this.
 */
#include "platform/framework/procedures.h"

namespace Orvane {
namespace {

// Filled before main, and only read from then on.
OrderedMap<std::string, Procedures::Factory>& Factories() {
    // Made on first use, so a registration from another source file finds it whatever the order of
    // static initialization.
    static OrderedMap<std::string, Procedures::Factory> factories;
    return factories;
}

std::string ShortName(std::string_view name) {
    constexpr std::string_view kNamespace = "Orvane.";
    return std::string(name.starts_with(kNamespace) ? name.substr(kNamespace.size()) : name);
}

}  // namespace

bool Procedures::Register(std::string_view name, Factory factory) {
    Factories().Set(std::string(name), factory);
    return true;
}

void Procedures::Start(const std::vector<std::string>& names, std::string_view entrance) {
    if (fsm_) throw FrameworkException("The procedures have been started already.");
    std::vector<Pooled<ProcedureBase>> states;
    for (const std::string& name : names) {
        const Factory make = Factories().ValueOr(ShortName(name));
        if (!make) throw FrameworkException("Can not find procedure type '{0}'.", name);
        states.push_back(procedures_.Set(ShortName(name), make()));
    }
    ProcedureBase* first = FindProcedure(entrance);
    if (!first) throw FrameworkException("Entrance procedure '{0}' is not in the procedure list.", entrance);
    fsm_ = Service<FsmModule>().CreateFsm("Procedures", *this, states);
    // fsm_ is set by now, so the first OnEnter can ask for CurrentProcedure; during OnInit, inside
    // CreateFsm, that is still null.
    fsm_->ChangeState(*first);
}

ProcedureBase* Procedures::CurrentProcedure() const {
    return fsm_ ? static_cast<ProcedureBase*>(fsm_->CurrentState()) : nullptr;
}

ProcedureBase* Procedures::FindProcedure(std::string_view name) const {
    return procedures_.ValueOr(ShortName(name)).Get();
}

void Procedures::Shutdown() {
    // DestroyFsm empties fsm_ before the last OnLeave, where CurrentProcedure is thus null, but
    // FindProcedure works until the map is cleared.
    Service<FsmModule>().DestroyFsm(fsm_);
    procedures_.Clear();
}

}  // namespace Orvane
