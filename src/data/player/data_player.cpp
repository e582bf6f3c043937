// The record's life: its load and save, its completion at start-up, and the tutorial's counters.
#include "data/player/data_player.h"

#include <algorithm>

#include "core/events/guide_events.h"
#include "data/managers/data_division.h"
#include "data/managers/data_hero.h"
#include "data/managers/data_skill.h"
#include "data/player/record_repair.h"
#include "data/player/user_data_json.h"
#include "data/tables/cell_values.h"
#include "platform/base/log.h"
#include "platform/framework/config.h"
#include "platform/outside/save_store.h"

namespace Orvane {
namespace {

[[maybe_unused]] const bool kRegistered = RegisterData<DataPlayer>();

constexpr char kSaveKey[] = "userData";
constexpr char kSaveFile[] = "player";

// The first row is the bottom of the ladder. An empty table makes at(0) throw std::out_of_range.
const DivisionData& FirstDivision() {
    const auto& divisions = GetData<DataDivision>().GetAllDivisionData();
    return divisions.At(divisions.Keys().at(0));
}

std::vector<float> PowerWeights(std::string_view key) { return Cell::Floats(GameEntry::Config().GetString(key)); }

}  // namespace

void DataPlayer::OnInit() {
    // Claims the data folder now, so that a second copy of the game ends before it has done anything.
    Service<SaveStore>();
    // The starting record, which stays in use when LoadData finds no save.
    userData = UserData(1);
    dicInstanceUIFrom.Clear();
}

void DataPlayer::OnLoad() {
    LoadData();
    dicInstanceUIFrom.Clear();
}

void DataPlayer::SaveData() { Service<SaveStore>().Save(kSaveKey, ToSaveValue(userData), kSaveFile); }

void DataPlayer::LoadData() {
    // Without a save, the record in memory is left untouched.
    if (const auto stored = Service<SaveStore>().Load(kSaveKey, kSaveFile)) userData = ReadUserData(*stored);
}

// Completes the heroes, slots and avatar of a new or loaded record. The division and hero tables
// and the configuration must be loaded. The order matters: the slots and the avatar need a hero
// id, so the roster is repaired and filled before them.
void DataPlayer::InitHeroInfo() {
    RecordRepair::Roster(userData);
    auto& roster = userData.currentHeroInfoDic;
    if (roster.IsEmpty())
        for (const auto& [id, hero] : GetData<DataHero>().GetAllHeroData())
            roster.Set(id, CurrentHeroInfo(1, hero, false, false, false));

    // Slot ids count from 1 and the slot list from 0, so slot 3 is index 2.
    const int mainSlotIndex = FirstDivision().SlotUnlock.at(0) - 1;
    const int firstHeroId = roster.Keys().at(0);
    // Only a record without slots gets new ones, so a loaded line-up is kept.
    if (userData.currentHeroSlotInfos.empty()) CreateSlots(mainSlotIndex, firstHeroId);
    if (userData.currentUseHeroAvatarId == kNotSet) userData.currentUseHeroAvatarId = firstHeroId;
    RecordRepair::SlotsAndAvatar(userData, mainSlotIndex);

    heroCombatPowerDic = {{HeroType::Melee, PowerWeights("bp_melee")},
                          {HeroType::Cavalry, PowerWeights("bp_cavalry")},
                          {HeroType::Archer, PowerWeights("bp_archer")},
                          {HeroType::Mage, PowerWeights("bp_mage")}};
}

// Sizes the slot list and both flag lists alike, since CheckHeroSlotUnlock uses one index for all
// three. The main hero is entered twice, in the slot and as `isBattle` in the roster, and the two
// must agree.
void DataPlayer::CreateSlots(int mainSlotIndex, int mainHeroId) {
    userData.currentHeroSlotInfos.assign(BattleHeroSlotNum, {HeroSlotState::Lock, kNoHero});
    userData.isPlayUnlockSkeleton1.assign(BattleHeroSlotNum, false);
    userData.isPlayUnlockSkeleton2.assign(BattleHeroSlotNum, false);
    userData.currentHeroSlotInfos.at(mainSlotIndex) = {HeroSlotState::Equipped, mainHeroId, true};
    userData.currentHeroInfoDic.At(mainHeroId).isBattle = true;
}

void DataPlayer::InitHeroSkillTip() {
    // A record with any entry is left as it is.
    if (!userData.heroSkillTipDic.IsEmpty()) return;
    for (int skillId : GetData<DataSkill>().GetAllSkillData().Keys()) userData.heroSkillTipDic.Set(skillId, false);
}

void DataPlayer::InitBattleData() {
    RecordRepair::Progress(userData);
    const DivisionData& first = FirstDivision();
    if (userData.divisionId == kNotSet) userData.divisionId = first.Id;
    // A reference, so the assignment below writes into the record.
    std::int64_t& stamina = userData.rewardItemDataDic.At(EnumRewardItem::Stamina);
    if (stamina == kCountNotSet)
        stamina = userData.StaminaLimit = first.StaminaLimit;
    else if (stamina < 0)
        Log::Error("MyError: 体力剩余值为负数! {0}", stamina);
}

// Opens the slots that the current division grants. It needs the slots from InitHeroInfo and the
// division from InitBattleData, and it leaves saving to the caller. Slots are never locked again
// here, even if the division is a lower one.
void DataPlayer::CheckHeroSlotUnlock() {
    // The cap keeps the index inside the lists when the table opens more slots than there are.
    const int open = std::min(GetData<DataDivision>().GetSlotNumByDivisionId(userData.divisionId), BattleHeroSlotNum);
    for (int index = 0; index < open; ++index) {
        HeroSlotState& state = userData.currentHeroSlotInfos.at(index).heroSlotState;
        // Skipping opened slots keeps their heroes and raises the two flags only on the change
        // from Lock to Free.
        if (state != HeroSlotState::Lock) continue;
        state = HeroSlotState::Free;
        userData.isPlayUnlockSkeleton1.at(index) = true;
        userData.isPlayUnlockSkeleton2.at(index) = true;
    }
}

bool DataPlayer::CheckGuideShouldBeShow(GuideStep step) { return GuideOf(step).IsDue(); }

void DataPlayer::FinishGuide(GuideStep step) {
    GuideInfo& guide = GuideOf(step);
    AddWithinLimits(guide.GuideNum, 1);
    // Saved before the event, so the count is already stored when listeners run.
    SaveData();
    // While the step is still due after this count, no event goes out.
    if (!guide.IsDue()) GameEntry::Event().Fire<FinishGuideStepEventArgs>(step);
}

// A step without an entry gets one here, so even CheckGuideShouldBeShow can add to the record. The
// reference points into `userData`, so changes through it are saved with the record.
GuideInfo& DataPlayer::GuideOf(GuideStep step) {
    GuideInfo* guide = userData.guideInfo.Find(step);
    return guide ? *guide : userData.guideInfo.Set(step, GuideInfo::Due(step));
}

}  // namespace Orvane
