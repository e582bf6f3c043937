#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/procedures.h"

namespace Orvane {

class DataBase;
class UIAgreementForm;
class UIUpdateResourceForm;

// Turns a started engine into a game that can show its menu. It loads the configuration, the tables and the asset
// caches, waits for the agreement, fills the progress bar, and then sets up the groups and the player's record.
class ProcedurePreload final : public ProcedureBase {
public:
    static constexpr float kProgressSeconds = 2.5f;

    void OnEnter(ProcedureOwner& procedureOwner) override;
    void OnUpdate(ProcedureOwner& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureOwner& procedureOwner, bool isShutdown) override;

private:
    template <class Success, class Failure>
    void WatchLoads(const char* kind);
    void PreloadResources();
    void LoadConfig(std::string_view configName);
    void LoadDictionary(std::string_view dictionaryName);
    bool IsLoaded() const;
    // Keeps the panel up until the player has accepted.
    bool PassAgreement();
    void CloseAgreement();

    static void SetComponents();
    static void SetDataComponent();
    static void SetUIComponent();
    static void SetItemComponent();
    static void SetSoundComponent();
    // Not part of the start: an entity group is added when its first entity is shown.
    static void SetEntityComponent();
    static void StartPlayerRecord();

    std::vector<DataBase*> datas;
    OrderedMap<std::string, bool> m_LoadedFlag;  // by asset name
    Ref<UIUpdateResourceForm> m_UpdateResourceForm;
    Ref<UIAgreementForm> m_UIAgreementForm;
    float duration = 0;  // of the progress so far
};

}  // namespace Orvane
