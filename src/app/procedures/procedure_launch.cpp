/*
 * Takes the game from its start to the preload. ProcedureLaunch does its work on entry and moves
 * on at its first update to ProcedureSplash, which looks at the resource mode: editor mode goes
 * straight to ProcedurePreload, package mode goes there through ProcedureInitResources, and the
 * remaining case ends in a failure. The procedures share no fields; what one leaves for the next
 * is in the GameEntry modules and the word table.
 */
#include "app/procedures/procedure_launch.h"

#include "app/launch/builtin_data_component.h"
#include "app/procedures/procedure_preload.h"
#include "core/game_entry.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/template.h"
#include "platform/framework/localization.h"
#include "platform/framework/resources.h"
#include "platform/framework/settings.h"
#include "platform/outside/word_table.h"
#include "services/analytics/property_tracking.h"

namespace Orvane {
namespace {

constexpr const char* kLanguageSetting = "Setting.Language";
// The stored number that stands for no choice yet; it is also what GetInt gives when the setting
// is absent.
constexpr int kNoLanguage = 0;

// Any language but the two Chinese ones gets the English variant.
const char* VariantOf(DictionaryLanguage language) {
    if (language == DictionaryLanguage::ChineseSimplified) return "zh-cn";
    return language == DictionaryLanguage::ChineseTraditional ? "zh-tw" : "en-us";
}

}  // namespace

ORVANE_PROCEDURE(ProcedureLaunch);
ORVANE_PROCEDURE(ProcedureSplash);
ORVANE_PROCEDURE(ProcedureInitResources);

void ProcedureLaunch::OnInit(ProcedureOwner&) {
    showingScenario = GameEntry::Setting().GetString("Ad.LaunchScenario");
    placementId = GameEntry::Setting().GetString("Ad.LaunchPlacement");
}

void ProcedureLaunch::OnEnter(ProcedureOwner&) {
    BuiltinDataComponent& builtinData = GameEntry::BuiltinData();
    builtinData.InitBuildInfo();
    // The overlay goes up before the language work, and it stays when this procedure is left:
    // ProcedureLevel destroys it once the main form has opened.
    builtinData.UpdateResourceFormTemplate().Instantiate();
    InitLanguageSettings();
    InitCurrentVariant();
    builtinData.InitDefaultDictionary();
    PropertyTracking::SetPlayerDefaultSuperProperties();
    PropertyTracking::GameStart(DateTime::Now());
}

void ProcedureLaunch::OnUpdate(ProcedureOwner& procedureOwner, float, float) {
    procedureOwner.ChangeState<ProcedureSplash>();
}

void ProcedureLaunch::InitLanguageSettings() {
    const int stored = GameEntry::Setting().GetInt(kLanguageSetting, kNoLanguage);
    // English is written back, so the next start finds a stored language and skips this.
    if (stored == kNoLanguage) GameEntry::Setting().SetInt(kLanguageSetting, static_cast<int>(WordLanguage::English));
    WordTable::SetCurrentLanguage(stored == kNoLanguage ? WordLanguage::English : static_cast<WordLanguage>(stored));
    // The agreement panel needs the words before anything else does, so a word table that is broken ends the game now.
    try {
        WordTable::Load();
    } catch (const std::exception& exception) {
        // The exception goes no further than this; its text is handed to the engine as the reason
        // for the failure.
        Engine::Current().Fail(exception.what());
    }
    // Shows the number as it was read, so a first start logs 0 although English has just been
    // stored.
    Log::Info("Init language settings complete, stored language is '{0}'.", stored);
}

// The variant follows the language of the Localization module, not the number that
// InitLanguageSettings reads. In editor resource mode none is set.
void ProcedureLaunch::InitCurrentVariant() {
    if (GameEntry::Resource().editorResourceMode) return;
    const char* variant = VariantOf(GameEntry::Localization().language);
    GameEntry::Resource().SetCurrentVariant(variant);
    Log::Info("Init current variant complete.current variant :{0}.", variant);
}

void ProcedureSplash::OnUpdate(ProcedureOwner& procedureOwner, float, float) {
    // Tested first, so in editor mode the value of the resource mode does not matter.
    if (GameEntry::Resource().editorResourceMode) {
        Log::Info("Editor resource mode detected.");
        procedureOwner.ChangeState<ProcedurePreload>();
    } else if (GameEntry::Resource().mode == ResourceMode::Package) {
        Log::Info("Package resource mode detected.");
        procedureOwner.ChangeState<ProcedureInitResources>();
    } else {
        Log::Info("Updatable resource mode detected.");
        Engine::Current().Fail("This game can not download its resources: the resource mode must be 'package'.");
    }
}

void ProcedureInitResources::OnEnter(ProcedureOwner&) {
    // Cleared before the call, not after it: should the callback run at once, clearing later would
    // wipe out its result and OnUpdate would wait forever.
    initResourceComplete = false;
    GameEntry::Resource().InitResources(this, [this] {
        initResourceComplete = true;
        Log::Info("Init resources complete.");
    });
}

void ProcedureInitResources::OnUpdate(ProcedureOwner& procedureOwner, float, float) {
    // The callback has no procedure owner at hand, so it only sets the flag and the change of
    // state is made here.
    if (initResourceComplete) procedureOwner.ChangeState<ProcedurePreload>();
}

}  // namespace Orvane
