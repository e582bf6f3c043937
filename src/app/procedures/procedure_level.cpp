/*
 * Hosts the playing of the game in a loaded scene. OnEnter finds the scene's level manager and
 * camera, builds a LevelControl on them and subscribes to the events by which forms make their
 * requests; most handlers pass their event's data straight to that controller. A change of scene
 * is only noted when its event comes and is carried out by the next OnUpdate. OnLeave saves, shuts
 * the controller down and lets go of it.
 */
#include "app/procedures/procedure_level.h"

#include "app/launch/ui_update_resource_form.h"
#include "app/procedures/procedure_loading_scene.h"
#include "battle/control/camera_control.h"
#include "battle/control/ids.h"
#include "battle/control/level_control.h"
#include "battle/control/level_manager.h"
#include "core/events/battle_events.h"
#include "core/events/guide_events.h"
#include "core/events/menu_events.h"
#include "core/sound/sound_extension.h"
#include "data/player/data_player.h"
#include "platform/base/log.h"
#include "ui/battle/hud/ui_battling_form.h"
#include "ui/battle/tutorial/ui_guide_tips_form.h"

namespace Orvane {
namespace {

// Gives null when the scene has no object of that name, so callers need just one test.
template <class T>
T* FindOn(std::string_view objectName) {
    const SceneObject* object = Scene::Find(objectName);
    return object ? object->Get<T>() : nullptr;
}

}  // namespace

ORVANE_PROCEDURE(ProcedureLevel);

void ProcedureLevel::OnEnter(ProcedureOwner& owner) {
    // Nothing else clears this flag. Left over from an earlier visit, it would send the game back
    // to the loading scene at the first update.
    changeScene = false;
    // Kept because event handlers are not given the owner, and OnChangeScene needs it to pass the
    // scene's id on.
    procedureOwner = &owner;
    auto* levelManager = FindOn<LevelManager>("LevelManager");
    // An early return leaves levelControl null and nothing subscribed. The handlers can therefore
    // use the controller without a test, while OnUpdate and OnLeave, which run all the same, must
    // test it.
    if (!levelManager) return Log::Error("Can not find LevelPathManager instance in scene");
    auto* cameraControl = FindOn<CameraControl>("GameCamera");
    if (!cameraControl) return Log::Error("Can not find CameraControl instance in scene");

    levelControl = LevelControl::Create(*levelManager, *cameraControl);
    // Comes after Create, since the handlers need the controller, and before its OnEnter, so that
    // events raised in there are already heard.
    Subscribe();
    levelControl->OnEnter();
}

void ProcedureLevel::Subscribe() {
    EventBus& events = GameEntry::Event();
    events.Subscribe(this, &ProcedureLevel::OnChangeScene);
    events.Subscribe(this, &ProcedureLevel::OnMainFormOpenSuccess);
    events.Subscribe(this, &ProcedureLevel::OnLoadLevel);
    events.Subscribe(this, &ProcedureLevel::OnUIBattleFormOpened);
    events.Subscribe(this, &ProcedureLevel::OnUseHeroSkill);
    events.Subscribe(this, &ProcedureLevel::OnChangeBattleState);
    events.Subscribe(this, &ProcedureLevel::OnUseArmsSkill);
    events.Subscribe(this, &ProcedureLevel::OnUIGuideTipsFormOpened);
    events.Subscribe(this, &ProcedureLevel::OnGuideFinished);
}

// Leaves the id under the key that ProcedureLoadingScene::OnEnter reads. The state itself is not
// changed in the middle of an event.
void ProcedureLevel::OnChangeScene(const ChangeSceneEventArgs& event) {
    changeScene = true;
    procedureOwner->SetData(ProcedureLoadingScene::kNextSceneId, event.SceneId);
}

void ProcedureLevel::OnMainFormOpenSuccess(const OpenMainFormSuccessEventArgs&) {
    // The overlay is there only for the first opening; when the main form opens again, nothing is
    // found and nothing happens.
    if (auto* overlay = Scene::FindComponent<UIUpdateResourceForm>()) overlay->Object().Destroy();
}

// The event must carry map data, as the pointer is dereferenced without a test.
void ProcedureLevel::OnLoadLevel(const LoadLevelEventArgs& event) {
    levelControl->BattlingStartInit(event.LevelType, *event.mapData, event.BattleBaseDataList);
}

void ProcedureLevel::OnUIBattleFormOpened(const UIBattleFormOpenedEventArgs& event) {
    levelControl->SetBattlingForm(event.UIInstance);
}

void ProcedureLevel::OnUseHeroSkill(const BattleFireHeroSkillEventArgs& event) {
    levelControl->UseHeroSkill(event.TroopId);
}

void ProcedureLevel::OnChangeBattleState(const ChangeBattleStateEventArgs& event) {
    levelControl->ChangeBattleState(event.TargetState);
}

// The event's data is not used: the army skill is always the one with the id kArmySkillId.
void ProcedureLevel::OnUseArmsSkill(const BattleFireArmsSkillEventArgs&) { levelControl->UseArmySkill(kArmySkillId); }

void ProcedureLevel::OnUIGuideTipsFormOpened(const UIGuideTipsFormOpenedEventArgs& event) {
    levelControl->SetGuideTipsForm(event.UIInstance);
}

void ProcedureLevel::OnGuideFinished(const HideGuidePrintFingerEventArgs& event) {
    levelControl->FinishGuide(event.FinishedGuideId);
}

void ProcedureLevel::OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) {
    if (changeScene) owner.ChangeState<ProcedureLoadingScene>();
    // Should the change of state above run OnLeave at once, levelControl is already null here; the
    // test covers that as well as a scene without a layout.
    if (levelControl) levelControl->Update(elapseSeconds, realElapseSeconds);
}

void ProcedureLevel::OnLeave(ProcedureOwner&, bool) {
    GetData<DataPlayer>().SaveData();
    // Must come before the handle is cleared below, which gives the controller up.
    if (levelControl) levelControl->Quick();
    SoundExtension::StopMusic(GameEntry::Sound());
    levelControl = nullptr;
}

}  // namespace Orvane
