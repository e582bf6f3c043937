/*
 * Tracks the assets a data object asks for during preload and holds its event subscriptions until
 * Unload. Preload starts the watching and calls OnPreload, whose requests enter the flags as
 * false; success events turn them true, and IsPreloadReady reads them. Load ends the watching
 * before OnLoad runs.
 */
#include "core/modules/data/data_base.h"

#include "core/assets/asset_utility.h"
#include "core/game_entry.h"
#include "core/tables/data_table_extension.h"
#include "platform/base/log.h"
#include "platform/framework/config.h"
#include "platform/framework/framework_exception.h"
#include "platform/framework/load_events.h"
#include "platform/framework/localization.h"

namespace Orvane {

// True as well when nothing was requested.
bool DataBase::IsPreloadReady() const {
    for (const auto& [asset, loaded] : loadedFlag_)
        if (!loaded) return false;
    return true;
}

template <class Success, class Failure>
void DataBase::WatchLoads(const char* kind) {
    GameEntry::Event().Subscribe<Success>(preloading_, [this, kind](const Success& event) {
        // The events reach every data object that is preloading. The requests pass this as user
        // data, so each object counts just its own loads.
        if (!event.userData.Is(this)) return;
        loadedFlag_[event.AssetName] = true;
        Log::Info("Load {0} '{1}' OK.", kind, event.AssetName);
    });
    GameEntry::Event().Subscribe<Failure>(preloading_, [this, kind](const Failure& event) {
        if (!event.userData.Is(this)) return;
        Log::Error("Can not load {0} '{1}' from '{1}' with error message '{2}'.", kind, event.AssetName,
                   event.ErrorMessage);
    });
}

void DataBase::Preload() {
    // Watching begins before OnPreload makes its requests, so that no result can slip past.
    WatchLoads<LoadConfigSuccessEventArgs, LoadConfigFailureEventArgs>("config");
    WatchLoads<LoadDataTableSuccessEventArgs, LoadDataTableFailureEventArgs>("data table");
    WatchLoads<LoadDictionarySuccessEventArgs, LoadDictionaryFailureEventArgs>("dictionary");
    OnPreload();
}

void DataBase::Load() {
    preloading_.RenewRefs();
    OnLoad();
}

void DataBase::Unload() {
    // The handlers are gone before OnUnload runs, so it can take things down without being called
    // back. A later Subscribe gets a new subscriber.
    if (eventSubscriber_) eventSubscriber_->UnSubscribeAll();
    eventSubscriber_ = nullptr;
    OnUnload();
}

EventSubscriber& DataBase::Subscriber() {
    if (!eventSubscriber_) eventSubscriber_ = EventSubscriber::Create(this);
    return *eventSubscriber_;
}

void DataBase::LoadDataTable(std::string_view dataTableName) {
    // The path is needed here just as the key of the flag, since the extension takes the table's
    // name. It must equal the AssetName of the success event, or the flag stays false.
    Await(AssetUtility::GetDataTableAsset(dataTableName, true));
    DataTableExtension::LoadDataTable(GameEntry::DataTable(), dataTableName, this);
}

void DataBase::LoadConfig(std::string_view configName) {
    GameEntry::Config().ReadData(Await(AssetUtility::GetConfigAsset(configName, false)), this);
}

void DataBase::LoadDictionary(std::string_view dictionaryName) {
    GameEntry::Localization().ReadData(Await(AssetUtility::GetDictionaryAsset(dictionaryName, false)), this);
}

// Enters the asset as not loaded and passes the path on, so the flag exists before the request is
// made.
std::string DataBase::Await(std::string asset) {
    if (loadedFlag_.Contains(asset)) throw FrameworkException("Asset '{0}' is already requested.", asset);
    loadedFlag_.Set(asset, false);
    return asset;
}

}  // namespace Orvane
