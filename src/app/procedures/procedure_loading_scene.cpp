/*
 * Moves the game from one scene to another. OnEnter clears the old scenes and forms, looks up the
 * row of the wanted scene and starts the load; the event handlers set up by WatchLoad report on
 * it, and success sets loadSceneCompleted. OnUpdate waits for that flag and then enters the
 * procedure named in the row. The load is started with this object as its user data, which is how
 * its events are told from those of other loads.
 */
#include "app/procedures/procedure_loading_scene.h"

#include "core/tables/resource_data.h"
#include "core/ui/ui_extension.h"
#include "data/player/data_player.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/framework/form_module.h"
#include "platform/framework/load_events.h"
#include "platform/framework/scenes.h"

namespace Orvane {
namespace {

// The log and the engine get the same text.
void GiveUp(const std::string& reason) {
    Log::Warning(reason);
    Engine::Current().Fail(reason);
}

}  // namespace

ORVANE_PROCEDURE(ProcedureLoadingScene);

// Callers must name the Event, as it can't be deduced from their generic handlers. The handler is
// copied into the subscription, so a temporary lambda will do.
template <class Event, class Handler>
void ProcedureLoadingScene::OnOwn(Handler handler) {
    GameEntry::Event().Subscribe<Event>(this, [this, handler](const Event& event) {
        // Drops the events of loads that were started with other user data.
        if (event.userData.Is(this)) handler(event);
    });
}

void ProcedureLoadingScene::WatchLoad() {
    OnOwn<LoadSceneSuccessEventArgs>([this](const auto& event) {
        loadSceneCompleted = true;
        Log::Info("Load scene '{0}' OK.", event.AssetName);
    });
    OnOwn<LoadSceneFailureEventArgs>([](const auto& event) {
        Log::Error("Load scene '{0}' failure, error message '{1}'.", event.AssetName, event.ErrorMessage);
    });
    // Progress is a fraction: 0.5 is logged as 50.00%.
    OnOwn<LoadSceneUpdateEventArgs>([](const auto& event) {
        Log::Info("Load scene '{0}' update, progress '{1:.2f}%'.", event.AssetName, event.Progress * 100);
    });
    OnOwn<LoadSceneDependencyAssetEventArgs>([](const auto& event) {
        Log::Info("Load scene '{0}' dependency asset '{1}', count '{2}/{3}'.", event.AssetName,
                  event.DependencyAssetName, event.LoadedCount, event.TotalCount);
    });
}

void ProcedureLoadingScene::OnEnter(ProcedureOwner& procedureOwner) {
    // Must be cleared before the load starts, or the success of the previous visit would let
    // OnUpdate go on at once.
    loadSceneCompleted = false;
    // Subscribes before LoadScene is called, so that no event of the load is missed.
    WatchLoad();
    for (const std::string& loaded : GameEntry::Scene().GetLoadedSceneAssetNames())
        GameEntry::Scene().UnloadScene(loaded);
    UIExtension::CloseDownloadForm(GameEntry::UI());
    GameEntry::UI().CloseAllLoadedUIForms();

    loadingSceneId = procedureOwner.GetData(kNextSceneId);
    sceneData = GetData<DataScene>().GetSceneData(loadingSceneId);
    // With no row, no load begins and loadSceneCompleted stays false, which keeps OnUpdate from
    // reaching the null sceneData.
    if (!sceneData) return GiveUp(Format("Can not can scene data id :'{0}'.", loadingSceneId));
    // The last argument comes back as the userData that OnOwn compares with this.
    GameEntry::Scene().LoadScene(sceneData->AssetPath, 0, this);
}

void ProcedureLoadingScene::OnUpdate(ProcedureOwner& procedureOwner, float, float) {
    if (!loadSceneCompleted) return;
    // Procedures are looked up by their name with the namespace in front: a row with
    // "ProcedureLevel" leads to "Orvane.ProcedureLevel".
    if (ProcedureBase* next = GameEntry::Procedure().FindProcedure(Format("Orvane.{0}", sceneData->Procedure)))
        return procedureOwner.ChangeState(*next);
    GiveUp(Format("Can not change state,scene procedure '{0}' error, from scene '{1}.{2}'.", sceneData->Procedure,
                  sceneData->Id, sceneData->AssetPath));
}

void ProcedureLoadingScene::OnLeave(ProcedureOwner&, bool isShutdown) {
    loadingSceneId = kNoScene;
    // Saves only when the game is quit during a load. On an ordinary change there is no save here;
    // ProcedureLevel makes its own when it is left.
    if (isShutdown) GetData<DataPlayer>().SaveData();
}

}  // namespace Orvane
