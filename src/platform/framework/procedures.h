#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/fsm.h"

namespace Orvane {

class Procedures;
using ProcedureOwner = Fsm<Procedures>;

// One phase of the program. Change phase with `procedureOwner.ChangeState<ProcedureSplash>()`.
class ProcedureBase : public FsmState<Procedures> {};

// The state machine of the program's phases. Procedures are named as "Orvane.ProcedureLevel" or "ProcedureLevel".
class Procedures final : public FrameworkModule {
public:
    Procedures() : FrameworkModule(ModuleKind::Procedures) {}

    // Creates the procedures and enters one of them. Throws for a name that is not registered or not listed.
    void Start(const std::vector<std::string>& names, std::string_view entrance);

    // Null before the start.
    ProcedureBase* CurrentProcedure() const;
    template <class T>
    bool IsIn() const {
        return fsm_ && fsm_->IsIn<T>();
    }
    // Null when it is not among those started.
    ProcedureBase* FindProcedure(std::string_view name) const;

    using Factory = Pooled<ProcedureBase> (*)();
    static bool Register(std::string_view name, Factory factory);

private:
    void Shutdown() override;

    OrderedMap<std::string, Pooled<ProcedureBase>> procedures_;
    Pooled<ProcedureOwner> fsm_;
};

// In a procedure's .cpp, inside namespace Orvane: lets the start scene and the scene table name it.
#define ORVANE_PROCEDURE(Type)                             \
    [[maybe_unused]] static const bool kRegistered##Type = \
        Procedures::Register(#Type, []() -> Pooled<ProcedureBase> { return ReferencePool::Acquire<Type>(); })

}  // namespace Orvane
