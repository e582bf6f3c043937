/*
 * Follows matchmaking from the tap on the battle button until the battle opens, then plays whole
 * rounds in a row to see that no form changes size. The first test compares the texts and the
 * countdown with the level data that is handed over by event. The second collects sizes in a fixed
 * order on every pass, so that they can be compared by index with those of the first pass.
 */
#include "battle/control/battle_base_data.h"
#include "core/events/battle_events.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/screen.h"
#include "round_test.h"
#include "ui/battle/round/ui_battle_match_form.h"

namespace Orvane::Test {
namespace {

using MatchTest = RoundTest;

TEST_F(MatchTest, EveryArmyArrivesAndTheBattleStartsFourSecondsLater) {
    // The name holds an opening tag that is never closed, and both labels must give it back
    // unchanged.
    Record().nickname = "<color=red>Al";
    std::vector<Participants> loaded;
    // Subscribed before the tap, so that a level loaded too early, during the countdown, is caught
    // as well.
    GameEntry::Event().Subscribe<LoadLevelEventArgs>(
        listening, [&](const LoadLevelEventArgs& event) { loaded.push_back(event.BattleBaseDataList); });

    Play("tap battle_btn\nuntil UIBattleMatchForm 1\nexpect playerNumText 0/6\nexpect matchPercentText 0%");
    EXPECT_EQ(driver.Text("isReadyTipText"), "<color=red>Al is Ready");
    // The player's cell may stand at any place in the list, so it is found through its image and
    // then addressed by its index.
    const SceneObject& ownCell = *driver.Until("matchList/playerSelfImage", 1.1f).Parent();
    EXPECT_EQ(driver.Text(Format("matchList/#{0}/playerNameText", ownCell.SiblingIndex())), "<color=red>Al");

    Play("until enterDownTimeBg 6\nexpect playerNumText 6/6\nexpect downTimeText 3\ngone nonePlayer 0");
    // Places count from zero: the rows are 0 1 2 and 3 4 5, so 1 and 4 are the middle ones.
    const auto cellAt = [&](int place) { return driver.Shown(Format("matchList/#{0}", place)).Position(); };
    EXPECT_FLOAT_EQ(cellAt(1).x, Screen::Width() / 2) << "six stand in two centred rows of three";
    EXPECT_FLOAT_EQ(cellAt(4).x, Screen::Width() / 2);
    // 1.1 s and 2.8 s make 3.9 s since the countdown appeared, just before the level may load.
    Play("wait 1.1\nexpect downTimeText 2\nwait 2.8\nexpect downTimeText 0\nexpect matchPercentText 100%");
    EXPECT_TRUE(loaded.empty());
    Play("until UIBattlingForm 0.5\ngone UIBattleMatchForm 0.1");

    ASSERT_EQ(loaded.size(), 1u);
    ASSERT_EQ(loaded[0].size(), 6u);
    for (int camp = 1; camp <= 6; ++camp) {
        // Camps count from one and the list from zero: camp 3 is at index 2 and has armsId 30000.
        const BattleBaseData& army = *loaded[0][camp - 1];
        EXPECT_EQ(army.armsId, 10000 * camp);
        EXPECT_EQ(army.color, BattleBaseData::PlayerColorDic().At(camp));
        EXPECT_TRUE(army.avatarSprite && army.avatarBg);
    }
}

TEST_F(MatchTest, TenMatchesOnASquatScreenLeaveEveryFormItsSize) {
    Screen::Set({1080, 1920});
    // A match costs 5 stamina, so 50 pays for exactly the ten matches below.
    Count(EnumRewardItem::Stamina) = 50;
    const auto sizeOf = [&](std::string_view path) { return driver.Until(path, 2).Rectangle()->WorldBounds().Size(); };
    std::vector<Vector2> first;
    for (int match = 0; match < 10; ++match) {
        Play("wait 0.1");
        std::vector<Vector2> sizes;
        for (const char* path : {"heroSlotContentBg", "topImageBg", "battle_btn", "topContent", "bottom_toggles"})
            sizes.push_back(sizeOf(path));
        Play("tap battle_btn\nuntil UIBattleMatchForm 1\nwait 0.1\nexpect matchPercentText 0%");
        for (const char* path : {"playerListBg", "matchSlider", "playerNumBg"}) sizes.push_back(sizeOf(path));
        auto& matchmaking = *driver.Shown("UIBattleMatchForm").Get<UIBattleMatchForm>();
        // Brings the battle on within a second instead of after the full countdown. The flag is
        // cleared once the form has gone, so that it does not carry over into the next pass.
        matchmaking.isSkip = true;
        Play("until UIBattlingForm 1\ngone UIBattleMatchForm 0.1");
        matchmaking.isSkip = false;

        Play("wait 0.5\ntap exitBtn\nwait 0.3");
        for (const char* path : {"armsSkillBtn", "heroList/#0", "UIBattleExitForm/yesBtn"}) sizes.push_back(sizeOf(path));
        Play("tap yesBtn\nuntil UISettlementForm 5\nuntil confirmBtn 5\nwait 0.3");
        for (const char* path : {"rewardListBg", "rankBg", "confirmText", "divisionNameText"})
            sizes.push_back(sizeOf(path));
        Play("tap confirmBtn\nuntil UIBattlePrepareForm 1\ngone UIBattlingForm 1");

        if (match == 0) first = sizes;
        // The first pass is compared with itself; the other nine do the checking. Indexes 0 to 4
        // are the battle page, 5 to 7 matchmaking, 8 to 10 the battle and 11 to 14 the result.
        for (std::size_t i = 0; i < sizes.size(); ++i)
            EXPECT_LT(Distance(sizes[i], first[i]), 0.5f) << match << ", " << i;
    }
    // Proves that this screen really makes the content shrink; otherwise equal sizes would say
    // little.
    EXPECT_LT(driver.Shown("divisionContent").LocalScale().x, 0.9f);
}

}  // namespace
}  // namespace Orvane::Test
