#pragma once

#include "platform/framework/procedures.h"

// The first three phases of a run, each a frame or two long.
namespace Orvane {

// Puts up the launch overlay and settles the language.
class ProcedureLaunch final : public ProcedureBase {
public:
    void OnEnter(ProcedureOwner& procedureOwner) override;
    void OnUpdate(ProcedureOwner& procedureOwner, float elapseSeconds, float realElapseSeconds) override;

private:
    static void InitLanguageSettings();
    static void InitCurrentVariant();
};

// Chooses the way to the resources. A game that would have to download them ends here.
class ProcedureSplash final : public ProcedureBase {
public:
    void OnUpdate(ProcedureOwner& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
};

// Waits until the packaged resources can be used.
class ProcedureInitResources final : public ProcedureBase {
public:
    void OnEnter(ProcedureOwner& procedureOwner) override;
    void OnUpdate(ProcedureOwner& procedureOwner, float elapseSeconds, float realElapseSeconds) override;

private:
    bool initResourceComplete = false;
};

}  // namespace Orvane
