#pragma once

#include <string>
#include <vector>

#include "platform/base/service.h"
#include "platform/engine/scene.h"

namespace Orvane {

class BuiltinDataComponent;
class Config;
class DataComponent;
class DataTables;
class EntityModule;
class EventBus;
class FormModule;
class FsmModule;
class ItemComponent;
class Localization;
class Procedures;
class Resources;
class Scenes;
class Settings;
class SoundModule;
enum class DictionaryLanguage;
enum class ResourceMode;

// The way to every module of the running game, each made at first use, and the component of the start scene that sets
// them up and enters the first procedure. Its fields are in docs/content/start.md.
class GameEntry final : public Component {
public:
    static Orvane::Config& Config();
    static DataTables& DataTable();
    static EntityModule& Entity();
    static EventBus& Event();
    static FsmModule& Fsm();
    static Orvane::Localization& Localization();
    static Procedures& Procedure();
    static Resources& Resource();
    static Scenes& Scene();
    static Settings& Setting();
    static FormModule& UI();

    // Each of these is defined beside its class.
    static SoundModule& Sound();
    static BuiltinDataComponent& BuiltinData();
    static ItemComponent& Item();
    static DataComponent& Data();

    // The game's one component of that type: that of the start scene, or else a new one with default fields.
    template <class T>
    static T& Get() {
        Ref<T>& known = Service<Ref<T>>();
        if (!known) known = Orvane::Scene::FindComponent<T>();
        if (!known) known = &SceneObject::Create("Module").Add<T>();
        return *known;
    }

    GameEntry();
    void Read(Fields& fields) override;

private:
    void OnCreate() override;
    void OnFrame(float seconds) override;

    std::vector<std::string> procedures_;
    std::string entrance_;
    SceneObject* uiRoot_ = nullptr;
    ResourceMode resourceMode_;
    DictionaryLanguage language_;
    bool editorResourceMode_ = false;
};

}  // namespace Orvane
