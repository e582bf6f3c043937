/*
 * Assembles the heroes that one army brings into a match. The constructor chooses the source by
 * battle type and by whether the army is the player's, and every path ends in AddHero, which works
 * out the hero's attributes for its level and files it under its camp id. Robot armies get theirs
 * from a weighted draw of qualities followed by a random hero of that quality. The draw functions
 * are static and keep no state between calls.
 */
#include "battle/control/battle_base_data.h"

#include <numeric>

#include "battle/control/ids.h"
#include "battle/control/weighted_draw.h"
#include "core/modules/data/data_component.h"
#include "data/managers/data_division.h"
#include "data/managers/data_hero.h"
#include "data/managers/data_robot.h"
#include "data/managers/data_skill.h"
#include "data/player/data_player.h"
#include "platform/base/log.h"

namespace Orvane {
namespace {

constexpr int kTutorialHeroId = 1;
constexpr int kTutorialPlayerLevel = 5;
constexpr int kTutorialRobotLevel = 1;

}  // namespace

CurrentBattleHeroInfo::CurrentBattleHeroInfo(int campId, const CurrentHeroInfo& currentHeroInfo, bool isMainHero)
    : heroData(GetData<DataHero>().GetHeroData(currentHeroInfo.heroId)),
      campId(campId),
      hp(currentHeroInfo.Hp),
      atk(currentHeroInfo.Atk),
      def(currentHeroInfo.Def),
      isMainHero(isMainHero) {
    // Relies on the hero id having a row, since heroData is used here without a test.
    for (int skillId : heroData->SkillIds) {
        const SkillData* skill = GetData<DataSkill>().GetSkillData(skillId);
        // A skill without a row or without values gets no entry at all, unlike a locked one, which
        // gets a default entry.
        if (!skill || skill->EffectMainValue.empty()) continue;
        const int level = currentHeroInfo.skillInfoDic.At(skillId).level;
        // Levels count from 1 and the list from 0, so level 3 reads element 2. Level 0 means
        // locked. A level beyond the end of the list throws.
        skillInfoDic.Set(skillId, level > 0 ? CurrentBattleSkillInfo{skill, skill->EffectMainValue.at(level - 1)}
                                            : CurrentBattleSkillInfo{});
    }
}

BattleBaseData::BattleBaseData(BattleType battleType, int armsId, std::string nickname, const Sprite* avatarSprite,
                               const Sprite* avatarBg, Color color, int mapId, bool isPlayer)
    : armsId(armsId),
      nickname(std::move(nickname)),
      avatarSprite(avatarSprite),
      avatarBg(avatarBg),
      color(color),
      mapId(mapId) {
    // The guide battle is tested first, so there isPlayer decides only the level: 5 for the
    // player, 1 for the others.
    if (battleType == BattleType::Guide)
        AddHero(*GetData<DataHero>().GetHeroData(kTutorialHeroId),
                isPlayer ? kTutorialPlayerLevel : kTutorialRobotLevel, true);
    else if (isPlayer)
        AddPlayerHeroes();
    else
        AddRobotHeroes();
}

const OrderedMap<int, Color>& BattleBaseData::PlayerColorDic() {
    static const OrderedMap<int, Color> colors{
        {1, Color::FromHex(0x0477E1)},  {2, Color::FromHex(0xEF6439)},  {3, Color::FromHex(0x9535F8)},
        {4, Color::FromHex(0x0DEDD1)},  {5, Color::FromHex(0xF7B100)},  {6, Color::FromHex(0xFF2DAD)},
        {7, Color::FromHex(0x31E223)},  {8, Color::FromHex(0x9D5D00)},  {9, Color::FromHex(0x84772D)},
        {10, Color::FromHex(0xF36EE1)}, {11, Color::FromHex(0x848484)}, {12, Color::FromHex(0xFA1A1A)},
    };
    return colors;
}

void BattleBaseData::AddPlayerHeroes() {
    const UserData& record = GetData<DataPlayer>().userData;
    for (const auto& slot : record.currentHeroSlotInfos) {
        if (slot.heroSlotState != HeroSlotState::Equipped) continue;
        // The main hero is the one in the first slot itself, found by address, and not simply the
        // first one equipped.
        const bool isFirstSlot = &slot == &record.currentHeroSlotInfos.front();
        AddHero(*GetData<DataHero>().GetHeroData(slot.heroId), record.currentHeroInfoDic.At(slot.heroId).level,
                isFirstSlot);
    }
}

void BattleBaseData::AddRobotHeroes() {
    const int divisionId = GetData<DataPlayer>().userData.divisionId;
    const int slots = GetData<DataDivision>().GetSlotNumByDivisionId(divisionId);
    // The dictionary is empty only for the first hero of the line-up, which makes that one the
    // main hero.
    for (const auto& [hero, level] : GetAIHeroData(GetData<DataHero>(), GetData<DataRobot>(), slots, divisionId))
        AddHero(*hero, level, currentBattleHeroInfoDic.IsEmpty());
}

void BattleBaseData::AddHero(const HeroData& hero, int level, bool isMain) {
    const int campId = CampIdOf(armsId, hero.Id);
    // The key depends on the army and the hero, so adding the same hero twice would replace the
    // first entry. GetAIHeroData avoids this by not repeating heroes.
    currentBattleHeroInfoDic.Set(campId, {campId, CurrentHeroInfo(level, hero, false, false, false), isMain});
}

BattleBaseData::LineUp BattleBaseData::GetAIHeroData(const DataHero& dataHero, const DataRobot& dataRobot,
                                                     int aiHeroNum, int divisionId) {
    std::vector<RobotRandomHeroInfo> pool;
    if (const RobotInfoData* robots = dataRobot.GetRobotInfoData(divisionId))
        for (const auto& [quality, entry] : robots->robotHeroRandomDic) pool.push_back(entry);

    // A line-up has no repeats, so it can't be longer than the hero table.
    const int count = std::min(aiHeroNum, dataHero.GetAllHeroData().Size());
    OrderedMap<HeroQuality, std::vector<int>> chosen;
    LineUp lineUp;
    // Every pass adds a hero, removes a pool entry or breaks off, so the loop ends. Say three
    // heroes are wanted and quality A has only one: once it is taken, the next draw of A finds
    // nobody, A leaves the pool, and the rest come from the other qualities.
    while (std::ssize(lineUp) < count) {
        const RobotRandomHeroInfo* entry = pool.empty() ? nullptr : RandomSelectHeroDataByWeight(pool);
        if (!entry) {
            Log::Error("MyError: 英雄数量不足!!! divisionId:{0}, aiHeroNum:{1}", divisionId, count);
            break;
        }
        // The heroes already taken of this quality, passed on so that they are not drawn again.
        std::vector<int>& ofQuality = chosen[entry->heroQuality];
        if (const HeroData* hero = dataHero.GetRandomHeroDataByQuality(entry->heroQuality, ofQuality)) {
            lineUp.emplace_back(hero, entry->minLevel);
            ofQuality.push_back(hero->Id);
        } else {
            // The entry points into the pool, so subtracting the start gives its index. The
            // pointer must not be used after the erase.
            pool.erase(pool.begin() + (entry - pool.data()));
        }
    }
    return lineUp;
}

const RobotRandomHeroInfo* BattleBaseData::RandomSelectHeroDataByWeight(
    const std::vector<RobotRandomHeroInfo>& entries) {
    std::vector<int> weights;
    for (const RobotRandomHeroInfo& entry : entries) weights.push_back(entry.weight);
    const int index = GetIndexOnWeightList(weights);
    // The result points into the caller's vector and is valid only while that vector is unchanged.
    return index == kNoId ? nullptr : &entries[index];
}

int BattleBaseData::GetIndexOnWeightList(const std::vector<int>& weights) {
    // The draw returns a pointer to an element of the list, and its distance from the start is the
    // index: the third weight gives 2.
    if (const int* drawn = DrawByWeight(weights, [](int weight) { return weight; }))
        return static_cast<int>(drawn - weights.data());
    Log::Error("MyError: 获取结果错误count:{0}, num:{1}", std::accumulate(weights.begin(), weights.end(), 0), 0);
    return kNoId;
}

}  // namespace Orvane
