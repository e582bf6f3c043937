#pragma once

#include <cstdint>
#include <string>

#include "core/enums.h"
#include "core/events/simple_event.h"
#include "core/tables/resource_ids.h"

// What the menus tell one another, and hear from the player's record.
namespace Orvane {

struct ChangeSceneEventArgs : SimpleEvent<ChangeSceneEventArgs> {
    int SceneId = 0;
    Parcel UserData;

    static Pooled<ChangeSceneEventArgs> Create(int sceneId, const Parcel& userData = {}) {
        return Creator<&Self::SceneId, &Self::UserData>{}(sceneId, userData);
    }
    void Clear() override {
        SceneId = 0;
        UserData = {};
    }
};

// Lets the page that the form replaces close without a gap.
struct UIFormOpenedEventArgs : SimpleEvent<UIFormOpenedEventArgs> {
    EnumUIForm OpenedUIForm{};
    static constexpr Creator<&Self::OpenedUIForm> Create{};
};

// A tab has been turned on.
struct MainFormTogglesEventArgs : SimpleEvent<MainFormTogglesEventArgs> {
    MainFormToggleType ToggleType{};
    static constexpr Creator<&Self::ToggleType> Create{};
};

// Red points may have changed.
struct OnRefreshMainFormTipsEventArgs : SimpleEvent<OnRefreshMainFormTipsEventArgs> {
    FunctionTipEnum functionTipEnum{};
    static constexpr Creator<&Self::functionTipEnum> Create{};
};

// Shows a toast.
struct TipsEventArgs : SimpleEvent<TipsEventArgs> {
    std::string tipsText;
    static constexpr Creator<&Self::tipsText> Create{};
};

struct PlayerItemChangeEventArgs : SimpleEvent<PlayerItemChangeEventArgs> {
    EnumRewardItem ItemType{};
    std::int64_t LastItemNum = 0;
    std::int64_t CurrentItemNum = 0;
    Parcel UserData;  // never set
    static constexpr Creator<&Self::ItemType, &Self::LastItemNum, &Self::CurrentItemNum> Create{};
    void Clear() override { LastItemNum = CurrentItemNum = 0; }
};

struct OnSelectShowAvatarCellEventArgs : SimpleEvent<OnSelectShowAvatarCellEventArgs> {
    int HeroAvatarId = -1;
    static constexpr Creator<&Self::HeroAvatarId> Create{};
    void Clear() override { HeroAvatarId = -1; }
};

// The player wants this hero in a battle slot, and has yet to say which.
struct SwitchHeroEventArgs : SimpleEvent<SwitchHeroEventArgs> {
    int heroId = 0;
    static constexpr Creator<&Self::heroId> Create{};
};

// For the slot of this hero, or for this slot; the other is -1.
struct RefreshHeroSlotCellEventArgs : SimpleEvent<RefreshHeroSlotCellEventArgs> {
    int HeroId = 0;
    int SlotId = 0;
    static constexpr Creator<&Self::HeroId, &Self::SlotId> Create{};
};

struct RefreshHeroCellEventArgs : SimpleEvent<RefreshHeroCellEventArgs> {
    int HeroId = 0;
    static constexpr Creator<&Self::HeroId> Create{};
};

struct RefreshHeroAttributeCellEventArgs : SimpleEvent<RefreshHeroAttributeCellEventArgs> {
    int HeroId = 0;
    static constexpr Creator<&Self::HeroId> Create{};
};

struct JumpToHeroFormEventArgs : SimpleEvent<JumpToHeroFormEventArgs> {};
struct LanguageChangeEventArgs : SimpleEvent<LanguageChangeEventArgs> {};
struct ModifyNicknameEventArgs : SimpleEvent<ModifyNicknameEventArgs> {};
struct OpenMainFormSuccessEventArgs : SimpleEvent<OpenMainFormSuccessEventArgs> {};
struct PlayerInfoChangeEventArgs : SimpleEvent<PlayerInfoChangeEventArgs> {};
struct RefreshHeroCellListEventArgs : SimpleEvent<RefreshHeroCellListEventArgs> {};
struct RefreshHeroFormEventArgs : SimpleEvent<RefreshHeroFormEventArgs> {};
struct RefreshMainFormEventArgs : SimpleEvent<RefreshMainFormEventArgs> {};
struct UnlockHeroSkillCellEventArgs : SimpleEvent<UnlockHeroSkillCellEventArgs> {};

}  // namespace Orvane
