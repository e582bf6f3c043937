#pragma once

#include "platform/framework/procedures.h"

namespace Orvane {

class LevelControl;
struct BattleFireArmsSkillEventArgs;
struct BattleFireHeroSkillEventArgs;
struct ChangeBattleStateEventArgs;
struct ChangeSceneEventArgs;
struct HideGuidePrintFingerEventArgs;
struct LoadLevelEventArgs;
struct OpenMainFormSuccessEventArgs;
struct UIBattleFormOpenedEventArgs;
struct UIGuideTipsFormOpenedEventArgs;

// The phase in which the game is played, menus and battles alike. It owns the battle's controller, runs it, and passes
// the forms' requests on to it. Leaving it, as quitting does, saves the player's record.
class ProcedureLevel final : public ProcedureBase {
public:
    void OnEnter(ProcedureOwner& owner) override;
    void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureOwner& owner, bool isShutdown) override;

    // Null when the scene has no layout to play on.
    LevelControl* Control() const { return levelControl.Get(); }

private:
    void Subscribe();
    void OnChangeScene(const ChangeSceneEventArgs& event);
    void OnMainFormOpenSuccess(const OpenMainFormSuccessEventArgs& event);
    void OnLoadLevel(const LoadLevelEventArgs& event);
    void OnUIBattleFormOpened(const UIBattleFormOpenedEventArgs& event);
    void OnUseHeroSkill(const BattleFireHeroSkillEventArgs& event);
    void OnChangeBattleState(const ChangeBattleStateEventArgs& event);
    void OnUseArmsSkill(const BattleFireArmsSkillEventArgs& event);
    void OnUIGuideTipsFormOpened(const UIGuideTipsFormOpenedEventArgs& event);
    void OnGuideFinished(const HideGuidePrintFingerEventArgs& event);

    ProcedureOwner* procedureOwner = nullptr;
    bool changeScene = false;
    Pooled<LevelControl> levelControl;
};

}  // namespace Orvane
