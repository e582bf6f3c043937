/*
 * Gives the game one point of access to the framework's services and starts it from the scene's
 * data. Read takes the settings, OnCreate hands them to the services and prepares the UI root, and
 * the first frame starts the procedures. A standard exception thrown by that start is reported to
 * the engine as a failure.
 */
#include "core/game_entry.h"

#include "core/localization/json_locallization_helper.h"
#include "core/ui/ui_group_helper.h"
#include "platform/engine/engine.h"
#include "platform/engine/fields.h"
#include "platform/framework/config.h"
#include "platform/framework/data_table.h"
#include "platform/framework/entity_module.h"
#include "platform/framework/localization.h"
#include "platform/framework/procedures.h"
#include "platform/framework/resources.h"
#include "platform/framework/scenes.h"
#include "platform/framework/settings.h"
#include "platform/widgets/canvas.h"

namespace Orvane {

ORVANE_COMPONENT(GameEntry);

// The qualified type is needed because inside GameEntry the plain name means this method;
// Localization below has the same clash.
Config& GameEntry::Config() { return Service<Orvane::Config>(); }
DataTables& GameEntry::DataTable() { return Service<DataTables>(); }
EntityModule& GameEntry::Entity() { return Service<EntityModule>(); }
EventBus& GameEntry::Event() { return Service<EventBus>(); }
FsmModule& GameEntry::Fsm() { return Service<FsmModule>(); }
Localization& GameEntry::Localization() { return Service<Orvane::Localization>(); }
Procedures& GameEntry::Procedure() { return Service<Procedures>(); }
Resources& GameEntry::Resource() { return Service<Resources>(); }
Scenes& GameEntry::Scene() { return Service<Scenes>(); }
Settings& GameEntry::Setting() { return Service<Settings>(); }
FormModule& GameEntry::UI() { return Service<FormModule>(); }

GameEntry::GameEntry() : resourceMode_(ResourceMode::Package), language_(DictionaryLanguage::English) {}

void GameEntry::Read(Fields& fields) {
    fields.Read("procedures", procedures_);
    fields.Read("entrance", entrance_);
    fields.Read("uiRoot", uiRoot_);
    fields.Read("resourceMode", resourceMode_, {"unspecified", "package", "updatable"});
    fields.Read("editorResourceMode", editorResourceMode_);
    // Without this field the constructor's English stays. The names must be listed in the order of
    // kChoices, since the parsed position indexes it: position 1 gives ChineseSimplified.
    if (const DataNode* name = fields.Take("language")) {
        constexpr DictionaryLanguage kChoices[] = {DictionaryLanguage::English, DictionaryLanguage::ChineseSimplified,
                                                   DictionaryLanguage::ChineseTraditional};
        language_ = kChoices[ParseChoice(*name, {NameOf(kChoices[0]), NameOf(kChoices[1]), NameOf(kChoices[2])})];
    }
}

void GameEntry::OnCreate() {
    Resource().mode = resourceMode_;
    Resource().editorResourceMode = editorResourceMode_;
    Localization().language = language_;
    Localization().SetParser(JsonLocallizationHelper::ParseData);

    // A root named in the scene is used as it is, without adding a canvas. Either way it must
    // exist before SetInstanceRoot dereferences it.
    if (!uiRoot_) {
        uiRoot_ = &SceneObject::Create("UI");
        uiRoot_->Add<Canvas>();
        uiRoot_->Add<CanvasScaler>();
    }
    UI().SetInstanceRoot(*uiRoot_);
    UI().SetGroupHelper([](SceneObject& group) -> UIGroupHelperBase& { return group.Add<UIGroupHelper>(); });
}

// Not in OnStart: the first procedure needs every other component of the start scene to have started.
void GameEntry::OnFrame(float /*seconds*/) {
    // Comes first so that the start is tried once, even when it throws or there are no procedures.
    SetEnabled(false);
    if (procedures_.empty()) return;
    try {
        Procedure().Start(procedures_, entrance_);
    } catch (const std::exception& exception) {
        Engine::Current().Fail(Format("The game can not start: {0}", exception.what()));
    }
}

}  // namespace Orvane
