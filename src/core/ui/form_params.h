#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/enums.h"
#include "core/participants.h"
#include "core/util/creator.h"
#include "platform/base/math.h"

// What forms are given when they open: `OpenUIForm(id, UIMainParam::Create(level))`, read in OnOpen with
// `userData.As<UIMainParam>()`. A record goes back to its pool when its last holder lets go, so a form copies what it
// needs later, or holds the record.
namespace Orvane {

class LevelControl;
struct MapData;
struct RewardItemData;

struct UIMainParam : Reference {
    Ref<LevelControl> levelControl;

    static constexpr Creator<&UIMainParam::levelControl> Create{};
};

struct UIBattlingParam : Reference {
    BattleType battleType{};
    Participants battleBaseDataList;
    const MapData* mapData = nullptr;

    using Self = UIBattlingParam;
    static constexpr Creator<&Self::battleType, &Self::battleBaseDataList, &Self::mapData> Create{};
};

struct UISettlementParam : Reference {
    // The tutorial battle ends in this place, however it went.
    static constexpr int kGuideRank = 4;

    int BattleRank = 0;
    int BattlePlayerNum = 0;
    BattleType battleType{};

    static Pooled<UISettlementParam> Create(int battleRank, int battlePlayerNum, BattleType battleType) {
        using Self = UISettlementParam;
        const int rank = battleType == BattleType::Guide ? kGuideRank : battleRank;
        return Creator<&Self::BattleRank, &Self::BattlePlayerNum, &Self::battleType>{}(rank, battlePlayerNum,
                                                                                       battleType);
    }
};

struct UIHeroDetailParam : Reference {
    std::pair<std::vector<int>, int> List;  // the heroes to page through, and the place of the one shown first
    bool IsUnlock = false;                  // whether they are heroes that the player owns

    static constexpr Creator<&UIHeroDetailParam::List, &UIHeroDetailParam::IsUnlock> Create{};
};

struct UIItemsFlyParam : Reference {
    enum class ItemType { COIN, GEM, DUNGEONKEY, BATTLECOIN, ADTICKET, REDBOTTLE, Food, BattleGem };
    enum class FlyTrackType { PointExplosion_PointBack, PointToPoint, SceneDropCoin };

    std::vector<Vector3> PassPointsInPath;
    ItemType FlyItemType{};
    FlyTrackType FlyType{};
    int ItemCount = 0;
    // The flight can outlast whoever started it: let this capture Refs, never `this`.
    std::function<void()> competedCallback;

    using Self = UIItemsFlyParam;
    static constexpr Creator<&Self::FlyItemType, &Self::FlyType, &Self::ItemCount, &Self::competedCallback,
                             &Self::PassPointsInPath>
        Create{};
};

// One reward that has been paid, for the result screen to show.
struct UIRewardItemParam : Reference {
    const RewardItemData* rewardItemData = nullptr;
    int subId = 0;  // such as the hero whose cards these are
    int num = 0;

    using Self = UIRewardItemParam;
    static constexpr Creator<&Self::rewardItemData, &Self::subId, &Self::num> Create{};
};

// No form takes the rest yet.

struct UIMatchParam : Reference {
    int mapId = 0;

    static Pooled<UIMatchParam> Create(BattleType /*battleType*/) { return ReferencePool::Acquire<UIMatchParam>(); }
};

struct UIDungeonParam : Reference {
    BattleType DungeonType{};
    bool IsFreeEnter = false;

    static constexpr Creator<&UIDungeonParam::DungeonType, &UIDungeonParam::IsFreeEnter> Create{};
};

struct UIDungeonRewardParam : Reference {
    BattleType DungeonType{};
    int Tier = 0;

    static constexpr Creator<&UIDungeonRewardParam::DungeonType, &UIDungeonRewardParam::Tier> Create{};
};

struct UISkillAscendParam : Reference {
    std::function<void()> Refresh;
    int SkillId = 0;

    static constexpr Creator<&UISkillAscendParam::Refresh, &UISkillAscendParam::SkillId> Create{};
    void Clear() override {
        Refresh = nullptr;
        SkillId = 0;
    }
};

}  // namespace Orvane
