/*
 * Runs the start-up state between engine launch and the loading scene. Entering subscribes to load
 * events, collects the data objects and starts the loads. Each update then passes a series of
 * gates: loads finished, agreement accepted, progress bar full. Only past the last one are the
 * tables loaded, the groups registered and the player's record started, and control moves on.
 * Config loads report through events into a flag map, while the data objects and asset caches are
 * polled for readiness.
 */
#include "app/procedures/procedure_preload.h"

#include "app/launch/builtin_data_component.h"
#include "app/launch/ui_agreement_form.h"
#include "app/launch/ui_update_resource_form.h"
#include "app/procedures/procedure_loading_scene.h"
#include "core/assets/asset_caches.h"
#include "core/assets/asset_utility.h"
#include "core/localization/localization_text.h"
#include "core/modules/item/item_component.h"
#include "core/sound/sound_extension.h"
#include "core/tables/resource_data.h"
#include "core/util/type_utility.h"
#include "data/player/data_player.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/template.h"
#include "platform/framework/config.h"
#include "platform/framework/entity_module.h"
#include "platform/framework/form_module.h"
#include "platform/framework/load_events.h"
#include "platform/framework/localization.h"
#include "platform/framework/settings.h"
#include "platform/outside/save_store.h"
#include "ui/menu/main/ui_setting_form.h"

namespace Orvane {
namespace {

constexpr int kLevelSceneId = 2;

}  // namespace

ORVANE_PROCEDURE(ProcedurePreload);

template <class Success, class Failure>
void ProcedurePreload::WatchLoads(const char* kind) {
    // Both handlers ignore events whose user data is not this procedure, so loads started
    // elsewhere leave the flags alone. The success handler sets the flag under the event's asset
    // name, which has to equal the key stored when the load was requested. A failure is only
    // logged: its flag stays false and IsLoaded goes on returning false.
    GameEntry::Event().Subscribe<Success>(this, [this, kind](const Success& event) {
        if (!event.userData.Is(this)) return;
        m_LoadedFlag.Set(event.AssetName, true);
        Log::Info("Load {0} '{1}' OK.", kind, event.AssetName);
    });
    GameEntry::Event().Subscribe<Failure>(this, [this, kind](const Failure& event) {
        if (event.userData.Is(this))
            Log::Error("Can not load {0} '{1}' from '{1}' with error message '{2}'.", kind, event.AssetName,
                       event.ErrorMessage);
    });
}

void ProcedurePreload::OnEnter(ProcedureOwner&) {
    m_UpdateResourceForm = Scene::FindComponent<UIUpdateResourceForm>();
    if (m_UpdateResourceForm) m_UpdateResourceForm->SetProgress(0);
    WatchLoads<LoadConfigSuccessEventArgs, LoadConfigFailureEventArgs>("config");
    WatchLoads<LoadDictionarySuccessEventArgs, LoadDictionaryFailureEventArgs>("dictionary");

    // Entering again would otherwise append the same pointers a second time.
    datas.clear();
    for (Data* data : GameEntry::Data().GetAllData()) {
        // The cast result is stored before it is tested, but a null one leaves through the throw
        // below. IsLoaded can therefore dereference each entry without a check.
        datas.push_back(dynamic_cast<DataBase*>(data));
        if (datas.back()) continue;
        const FrameworkException fault("Data {0} is not derive form DataBase", TypeUtility::ClassName(typeid(*data)));
        Engine::Current().Fail(fault.what());
        throw fault;
    }
    // Comes after the subscriptions, so that even a load that finishes at once finds its handlers
    // in place.
    PreloadResources();
}

void ProcedurePreload::OnUpdate(ProcedureOwner& procedureOwner, float elapseSeconds, float) {
    // The order of the tests matters. PassAgreement may create the panel, so it is reached only
    // when the engine is not quitting and all loads are done.
    if (Engine::Current().IsQuitting() || !IsLoaded() || !PassAgreement()) return;
    // The bar measures time, not loading, and starts once the gates above are open. With updates
    // of 0.5 seconds it shows 0.2, 0.4 and so on up to 1, and the sixth update goes on to the
    // set-up.
    if (duration < kProgressSeconds) {
        duration += elapseSeconds;
        if (m_UpdateResourceForm) m_UpdateResourceForm->SetProgress(duration / kProgressSeconds);
        return;
    }
    // An exception in either step returns before the state change, so the loading scene does not
    // start on half-registered groups.
    try {
        SetComponents();
        StartPlayerRecord();
    } catch (const std::exception& exception) {
        return Engine::Current().Fail(Format("The game can not start: {0}", exception.what()));
    }
    // Stored before the change of state, so that the next procedure can already read it when it is
    // entered.
    procedureOwner.SetData(ProcedureLoadingScene::kNextSceneId, kLevelSceneId);
    procedureOwner.ChangeState<ProcedureLoadingScene>();
}

// Covers leaving while the panel is still open, as on a shutdown before the player has accepted.
void ProcedurePreload::OnLeave(ProcedureOwner&, bool) { CloseAgreement(); }

// Requests everything that IsLoaded waits for. A cache added here needs its readiness test added
// there too, or the game may go on without it.
void ProcedurePreload::PreloadResources() {
    LoadConfig("DefaultConfig");
    GameEntry::Data().PreLoadAllData();
    SpriteLoadManage::LoadDefaultAtlas();
    // The menus take their icons from these two.
    for (const char* atlas : {"Icons", "Reward"}) SpriteLoadManage::LoadAtlas(atlas);
    MaterialLoadManage::LoadDefaultMaterial();
    SkeletonLoadManage::LoadDefaultSKData();
    PrefabLoadManage::LoadDefaultPrefab();
    FontLoadManage::LoadDefaultFontAndMaterial();
    LocalizationText::SetLocalFontMap();
}

void ProcedurePreload::LoadConfig(std::string_view configName) {
    const std::string asset = AssetUtility::GetConfigAsset(configName, false);
    // Marked as pending before the request. Set afterwards, it could overwrite the true of a load
    // that completes during the call, and IsLoaded would never pass.
    m_LoadedFlag.Set(asset, false);
    // Passing this as the user data is what lets the handlers of WatchLoads recognise the load as
    // their own.
    GameEntry::Config().ReadData(asset, this);
}

void ProcedurePreload::LoadDictionary(std::string_view dictionaryName) {
    const std::string asset = AssetUtility::GetDictionaryAsset(dictionaryName, false);
    m_LoadedFlag.Set(asset, false);
    GameEntry::Localization().ReadData(asset, this);
}

bool ProcedurePreload::IsLoaded() const {
    // An empty map passes this loop, so a load counts only if its flag was entered when it was
    // requested.
    for (const auto& [asset, loaded] : m_LoadedFlag)
        if (!loaded) return false;
    for (const DataBase* data : datas)
        if (!data->IsPreloadReady()) return false;
    return SpriteLoadManage::IsPreloadReady() && MaterialLoadManage::IsPreloadReady() &&
           SkeletonLoadManage::IsPreloadReady() && PrefabLoadManage::IsPreloadReady() &&
           FontLoadManage::IsPreloadReady();
}

// Called on every update while the agreement is open. It also returns false on the update that
// creates the panel, and acceptance is noticed on a later one.
bool ProcedurePreload::PassAgreement() {
    if (UIAgreementForm::IsAccepted()) {
        CloseAgreement();
        return true;
    }
    // The stored reference keeps later updates from creating a second panel.
    if (!m_UIAgreementForm)
        m_UIAgreementForm = GameEntry::BuiltinData().AgreementFormTemplate().Instantiate().Get<UIAgreementForm>();
    return false;
}

void ProcedurePreload::CloseAgreement() {
    // Does nothing without a panel, so PassAgreement and OnLeave may both call it, any number of
    // times.
    if (m_UIAgreementForm) m_UIAgreementForm->Object().Destroy();
    m_UIAgreementForm = nullptr;
}

void ProcedurePreload::SetComponents() {
    // Comes first because the other steps go through rows of the loaded tables.
    SetDataComponent();
    SetUIComponent();
    SetItemComponent();
    SetSoundComponent();
}

void ProcedurePreload::SetDataComponent() { GameEntry::Data().LoadAllData(); }

void ProcedurePreload::SetUIComponent() {
    for (const UIGroupData* group : GetData<DataUI>().GetAllUIGroupData())
        GameEntry::UI().AddUIGroup(group->Name, group->Depth);
}

void ProcedurePreload::SetItemComponent() {
    for (const ItemGroupData* group : GetData<DataItem>().GetAllItemGroupData())
        GameEntry::Item().AddItemGroup(group->Name, group->Settings());
}

void ProcedurePreload::SetEntityComponent() {
    for (const EntityGroupData* group : GetData<DataEntity>().GetAllEntityGroupData())
        GameEntry::Entity().AddEntityGroup(group->Name, group->Settings());
}

// Setting a volume saves the settings, and with them the language and the agreement.
void ProcedurePreload::SetSoundComponent() {
    SoundModule& sounds = GameEntry::Sound();
    for (const SoundGroupData* group : GetData<DataSound>().GetAllSoundGroupData()) {
        // The group has to exist before SetVolume below can address it by name.
        sounds.AddSoundGroup(group->Name, group->AvoidBeingReplacedBySamePriority, group->Mute, group->Volume,
                             group->SoundAgentCount);
        // A group with no saved volume gets 1.
        const float volume = GameEntry::Setting().GetFloat(SoundExtension::VolumeSettingOf(group->Name), 1);
        SoundExtension::SetVolume(sounds, group->Name, volume);
    }
    // Runs after the loop, when all the groups exist and have their volumes.
    UISettingForm::MatchVolumesToSwitches(GetData<DataPlayer>().userData);
}

// Needs the tables, so it has to follow SetComponents.
void ProcedurePreload::StartPlayerRecord() {
    DataPlayer& player = GetData<DataPlayer>();
    // The counter stops at the largest int, since going past it would be undefined behaviour.
    if (player.userData.totalPlayNum < std::numeric_limits<int>::max()) ++player.userData.totalPlayNum;
    player.InitOtherDataFromDefaultConfigTable();
    player.InitHeroInfo();
    player.InitHeroSkillTip();
    player.InitBattleData();
    player.CheckHeroSlotUnlock();

    // A phone may end a game in the background without warning.
    Engine::Current().onBackground.Add(player, [&player](bool inBackground) {
        if (!inBackground) return;
        // Saving comes before the flush, so that the flush includes the record just saved.
        player.SaveData();
        Service<SaveStore>().Flush();
    });
}

}  // namespace Orvane
