#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/enums.h"
#include "platform/base/math.h"
#include "platform/base/ordered_map.h"

namespace Orvane {

class DataHero;
class DataRobot;
struct CurrentHeroInfo;
struct HeroData;
struct RobotRandomHeroInfo;
struct SkillData;
struct Sprite;

// A skill as a hero takes it into battle. A locked one has no row and the value -1.
struct CurrentBattleSkillInfo {
    const SkillData* skillData = nullptr;
    float effectMainValue = -1;
};

using BattleSkills = OrderedMap<int, CurrentBattleSkillInfo>;

// A hero as it goes into battle, with the attributes and skills of its level.
struct CurrentBattleHeroInfo {
    CurrentBattleHeroInfo() = default;
    CurrentBattleHeroInfo(int campId, const CurrentHeroInfo& currentHeroInfo, bool isMainHero);

    const HeroData* heroData = nullptr;
    int campId = 0;
    float hp = 0, atk = 0, def = 0;
    bool isMainHero = false;
    BattleSkills skillInfoDic;
};

// One army that takes part in a match: who it is and which heroes it brings. The player brings those in the battle
// slots, a robot some drawn for the player's division, and in the tutorial everyone brings the first hero.
class BattleBaseData {
public:
    using LineUp = std::vector<std::pair<const HeroData*, int>>;  // heroes and their levels, the main one first

    BattleBaseData() = default;
    BattleBaseData(BattleType battleType, int armsId, std::string nickname, const Sprite* avatarSprite,
                   const Sprite* avatarBg, Color color, int mapId, bool isPlayer);

    // The twelve army colours, from 1, which is the player's.
    static const OrderedMap<int, Color>& PlayerColorDic();

    // Fewer than asked for, with an error, when the division's qualities hold too few heroes.
    static LineUp GetAIHeroData(const DataHero& dataHero, const DataRobot& dataRobot, int aiHeroNum, int divisionId);
    // Null when nothing has any weight.
    static const RobotRandomHeroInfo* RandomSelectHeroDataByWeight(const std::vector<RobotRandomHeroInfo>& entries);
    // -1, with an error, when nothing has any weight.
    static int GetIndexOnWeightList(const std::vector<int>& weights);

    int armsId = 0;
    std::string nickname;
    const Sprite* avatarSprite = nullptr;
    const Sprite* avatarBg = nullptr;
    Color color;
    int mapId = 0;
    OrderedMap<int, CurrentBattleHeroInfo> currentBattleHeroInfoDic;  // by camp id

private:
    void AddPlayerHeroes();
    void AddRobotHeroes();
    void AddHero(const HeroData& hero, int level, bool isMain);
};

}  // namespace Orvane
