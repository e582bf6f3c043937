#pragma once

#include <string>

#include "platform/framework/procedures.h"
#include "platform/outside/word_table.h"

// The first three phases of a run, each a frame or two long.
namespace Orvane {

// Puts up the launch overlay and settles the language.
class ProcedureLaunch final : public ProcedureBase {
public:
    void OnInit(ProcedureOwner& procedureOwner) override;
    void OnEnter(ProcedureOwner& procedureOwner) override;
    void OnUpdate(ProcedureOwner& procedureOwner, float elapseSeconds, float realElapseSeconds) override;

    // The start-up has no use for these: AdMediationManager starts the ads, and the language is a stored number.
    void InitMediationAds() {}
    void addAutoLoadAdPlacementID() {}
    void removeAutoLoadAdPlacementID() {}
    const std::vector<std::pair<std::string, WordLanguage>> cultureNameList{{"zh-CN", WordLanguage::ChineseSimplified}};
    std::string showingScenario, placementId, mPlacementId_rewardvideo_all;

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
