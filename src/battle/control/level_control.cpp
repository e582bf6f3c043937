/*
 * Takes the level through the states of a battle and passes news on to the HUD. The participants,
 * the HUD and the dialogue form arrive separately, and whichever comes last starts the battle,
 * which Update then drives. Settlement runs slow motion, a closing zoom and the result on a
 * sequence that belongs to the battle, and its last step clears up. That drops the HUD and the
 * participants, so the next battle has to gather them again.
 */
#include "battle/control/level_control.h"

#include "battle/control/camera_control.h"
#include "battle/control/level_manager.h"
#include "battle/units/battle_entity.h"
#include "core/entity/entity_loader.h"
#include "core/events/battle_events.h"
#include "core/game_entry.h"
#include "core/modules/data/data_component.h"
#include "core/sound/sound_extension.h"
#include "core/ui/form_params.h"
#include "core/ui/ui_extension.h"
#include "data/managers/data_division.h"
#include "data/managers/data_hero.h"
#include "data/managers/data_neuts.h"
#include "data/player/data_player.h"
#include "platform/tween/tween.h"
#include "services/analytics/tracking.h"

namespace Orvane {
namespace {

constexpr float kSlowMotionRate = 0.3f;
constexpr float kBannerSeconds = 2;

void TellAll(const EntityLoader& loader, void (IPause::*operation)()) {
    // Entities whose logic does not implement IPause are passed over.
    for (const Entity* entity : loader.GetAllEntities())
        if (IPause* logic = entity->Logic<IPause>()) (logic->*operation)();
}

}  // namespace

LevelControl::LevelControl() = default;

LevelControl::~LevelControl() = default;

Pooled<LevelControl> LevelControl::Create(LevelManager& levelPathManager, CameraControl& cameraControl) {
    // The object comes from a pool, so the pointers that Clear has emptied are filled in anew
    // here.
    Pooled<LevelControl> control = ReferencePool::Acquire<LevelControl>();
    control->levelManager = &levelPathManager;
    control->cameraControl = &cameraControl;
    control->entityLoader = EntityLoader::Create("LevelControl");
    control->dataPlayer = &GetData<DataPlayer>();
    control->dataHero = &GetData<DataHero>();
    control->dataNeuts = &GetData<DataNeuts>();
    control->dataDivision = &GetData<DataDivision>();
    return control;
}

void LevelControl::OnEnter() {
    Tracking::instance().GameEvent("EnterGame");
    const auto open = [](EnumUIForm form, const Parcel& parameter = {}) {
        return UIExtension::OpenUIForm(GameEntry::UI(), form, parameter);
    };
    open(EnumUIForm::UIMaskForm);
    open(EnumUIForm::UIGuideForm);
    if (const std::optional<int> serialId = open(EnumUIForm::UIGuideTipsForm))
        dataPlayer->dicInstanceUIFrom.Set(EnumUIForm::UIGuideTipsForm, *serialId);
    open(EnumUIForm::UITipsForm);
    open(EnumUIForm::UIMainForm, UIMainParam::Create(this));
}

void LevelControl::Update(float elapseSeconds, float realElapseSeconds) {
    // Battle logic stops as soon as settlement begins, while the entities go on in slow motion.
    if (pause || battleState != BattleState::Battling) return;
    if (IsTutorial()) GuideBattlingUpdate(elapseSeconds, realElapseSeconds);
    BattlingUpdate(elapseSeconds, realElapseSeconds);
}

void LevelControl::Quick() {
    // Clear leaves `pause` and `speedRate` as they are, so a level that is left while paused puts
    // them back here.
    if (pause) Resume(1);
    EndBattle();
}

void LevelControl::Clear() {
    levelManager = nullptr;
    dataPlayer = nullptr;
    entityLoader = nullptr;
    battleState = BattleState::Stop;
    battleBaseDataList.clear();
}

void LevelControl::BattlingStartInit(BattleType type, const MapData& map, const Participants& participants) {
    // Nothing of an earlier battle may go on pointing at its participants.
    EndBattle();
    battleType = type;
    mapData = &map;
    currentDivisionData = dataDivision->GetDivisionData(dataPlayer->userData.divisionId);
    battleBaseDataDic.Clear();
    battleBaseDataList = participants;
    for (const auto& participant : participants) battleBaseDataDic.Set(participant->armsId, participant);
    // Has to come last: when both forms are there already, the battle starts within this call and
    // uses what was set above.
    StartWhenReady();
}

void LevelControl::SetBattlingForm(Ref<BattleHud> form) {
    uIBattlingForm = form;
    StartWhenReady();
}

void LevelControl::SetGuideTipsForm(Ref<GuideDialogue> form) {
    uIGuideTipsForm = form;
    StartWhenReady();
}

bool LevelControl::CheckAllInitReady() const {
    // An empty list means that no battle is waiting, so a form that arrives between battles starts
    // nothing.
    return uIBattlingForm && uIGuideTipsForm && !battleBaseDataList.empty();
}

void LevelControl::StartWhenReady() {
    if (CheckAllInitReady()) ChangeBattleState(BattleState::Battling);
}

void LevelControl::ChangeBattleState(BattleState targetState) {
    // A second request finds the state already changed and is dropped; otherwise two closing
    // sequences would run, and ClearBattleInfo would be called twice.
    if (targetState == BattleState::Settlement && battleState != BattleState::Battling) return;
    // The state changes before the event is fired, so a listener that asks State() gets the new
    // one. The setup or clearing that belongs to the state comes only after the event.
    const BattleState before = std::exchange(battleState, targetState);
    GameEntry::Event().Fire<BattleStateChangedEventArgs>(before, targetState, battleType);
    switch (targetState) {
        case BattleState::Matching: return;
        case BattleState::Battling: return IsTutorial() ? InitGuideBattleInfo() : InitBattleInfo();
        case BattleState::Settlement: return BeginSettlement();
        case BattleState::Stop:
            cameraControl->ChangeCameraState(false);
            SoundExtension::StopMusic(GameEntry::Sound());
            Pause();
            return EndBattle();
    }
}

void LevelControl::BeginSettlement() {
    SpeedUp(kSlowMotionRate);
    const Sequence ending(battle_);
    cameraControl->DoBattleEndCameraMove(ending);
    if (uIBattlingForm) uIBattlingForm->ShowBattleResult();
    // Follows the zoom on the same sequence: 0.5 seconds of zoom and 2 of waiting put the clearing
    // about 2.5 seconds after the start. As the sequence is owned by `battle_`, it does not
    // outlast the battle.
    ending.Wait(kBannerSeconds).Call([this] { ClearBattleInfo(); });
}

void LevelControl::ClearBattleInfo() {
    levelManager->StopDrugCloudTween();
    cameraControl->ChangeCameraState(false);
    SoundExtension::StopMusic(GameEntry::Sound());
    // Resume brings the rate back from 0.3 to 1, which Pause alone would not do; Pause then halts
    // the entities and Update.
    Resume(1);
    Pause();
    EndBattle();
    if (uIBattlingForm) uIBattlingForm->OpenSettlementForm(battleType);
    // Without a HUD the next battle waits for a new one. With the list emptied as well, a form
    // that arrives before the next participants cannot start the old battle again.
    uIBattlingForm = nullptr;
    battleBaseDataList.clear();
}

void LevelControl::Pause() {
    pause = true;
    TellAll(*entityLoader, &IPause::Pause);
}

void LevelControl::Resume(float speedUpRate) {
    // The call to the entities carries no rate, so the new one must be in place before they are
    // told.
    speedRate = speedUpRate;
    pause = false;
    TellAll(*entityLoader, &IPause::Resume);
}

void LevelControl::SpeedUp(float speed) {
    // Leaves `pause` alone: a change of speed does not end a pause.
    speedRate = speed;
    TellAll(*entityLoader, &IPause::SpeedUp);
}

void LevelControl::AddOffScreenTips(int id, Vector2 startPos, PositionType positionType, int bloodLimit) {
    // After ClearBattleInfo there is no HUD, and calls like this one then do nothing.
    if (uIBattlingForm) uIBattlingForm->AddOffScreenTips(id, startPos, positionType, bloodLimit);
}

void LevelControl::UpdateOffScreenTips(int id, Vector2 pos, PositionType positionType, int currentHealth,
                                       int currentHealthLimit) {
    // A limit counts only together with a health: if the health is left out, the limit is passed
    // on as unchanged too, whatever the caller gave.
    const int limit = currentHealth == kHealthUnchanged ? kHealthUnchanged : currentHealthLimit;
    if (uIBattlingForm) uIBattlingForm->UpdateOffScreenTips(id, pos, positionType, currentHealth, limit);
}

void LevelControl::RemoveOffScreenTips(int id, PositionType positionType) {
    if (uIBattlingForm) uIBattlingForm->RemoveOffScreenTips(id, positionType);
}

void LevelControl::RefreshHeroUIInfo(int heroId, float healthRate, float addedAngerNum, float escapeRatio) {
    if (uIBattlingForm) uIBattlingForm->RefreshHero(heroId, healthRate, addedAngerNum, escapeRatio);
}

void LevelControl::UpdateLeaveDrugArrow(bool isInDrug, Vector2 centerPos) {
    if (uIBattlingForm) uIBattlingForm->UpdateLeaveDrugArrow(isInDrug, centerPos);
}

}  // namespace Orvane
