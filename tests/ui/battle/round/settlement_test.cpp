/*
 * Checks the result form: the new standing, the rewards, the animations and the ad. The standing
 * before the battle is written into the record, the form is opened with a rank, and the record is
 * compared at once, while the animations are checked after they have run out. The tests lean on
 * this split between saving and showing, since a form closed half way must neither lose the result
 * nor disturb the next one.
 */
#include "core/events/battle_events.h"
#include "core/events/menu_events.h"
#include "core/ui/form_params.h"
#include "data/managers/data_division.h"
#include "platform/tween/tween.h"
#include "platform/widgets/label.h"
#include "round_test.h"
#include "ui/battle/round/ui_battle_division_star_cell.h"
#include "ui/battle/round/ui_settlement_form.h"

namespace Orvane::Test {
namespace {

struct Standing {
    int division, stars;
    bool operator==(const Standing&) const = default;
};

class SettlementTest : public RoundTest {
protected:
    // The record must be set before the form opens, because the new standing is worked out from it
    // on opening. The rank is the place among six armies.
    void Settle(Standing standing, int rank, BattleType type = BattleType::Public) {
        Record().divisionId = standing.division;
        Record().starNum = standing.stars;
        Open(EnumUIForm::UISettlementForm, UISettlementParam::Create(rank, 6, type));
        Play("until UISettlementForm 1");
    }

    static Standing Saved() { return {Record().divisionId, Record().starNum}; }

    // '*' for a lit star and 'o' for an unlit one.
    std::string StarRow() {
        // Stars that are not active are left out, so the length of the row tells how many the
        // division has, and the top division gives an empty string.
        std::string row;
        for (const auto& star : driver.Shown("UISettlementForm/starList").Children())
            if (star->IsActive()) row += star->Get<UIBattleDivisionStarCell>()->IsLit() ? '*' : 'o';
        return row;
    }

    // A second reveal would pop the cards again, and leave them at the wrong size.
    void ExpectCardsRevealedOnce(int cards) {
        // The confirm button comes late in the sequence, and the extra 0.6 s lets the last tweens
        // end. After that no tween may belong to the form, and every card must be open at its full
        // size.
        Play("until confirmBtn 12\nwait 0.6");
        const SceneObject& list = driver.Shown("rewardList");
        ASSERT_EQ(list.ChildCount(), cards);
        EXPECT_TRUE(Tween::AllOf(driver.Shown("UISettlementForm").Get<UISettlementForm>()).empty());
        for (const auto& card : list.Children()) {
            EXPECT_TRUE(card->Find("content")->IsActive());
            EXPECT_FLOAT_EQ(card->Find("content")->LocalScale().x, 1);
        }
    }
};

// One step on the ladder. First place gives two stars, second one, fifth none, and sixth or lower
// takes one. A full row stays in its division, and only stars beyond it promote: two stars of
// three plus two make four, which is the next division with one star. A loss at zero leads to the
// division below with one star missing from its row.
struct Outcome {
    const char* name;
    Standing before;
    int rank;
    Standing after;
    const char *starRow, *tip;
};

class SettlementOutcome : public SettlementTest, public testing::WithParamInterface<Outcome> {};

TEST_P(SettlementOutcome, IsSavedAtOnceAndThenShown) {
    const Outcome& outcome = GetParam();
    const DivisionData& fought = *GetData<DataDivision>().GetDivisionData(outcome.before.division);
    const DivisionData& reached = *GetData<DataDivision>().GetDivisionData(outcome.after.division);
    // Worked out before the form opens, as opening it pays the award. The award is that of the
    // division fought in, even when the result leads to another.
    const std::int64_t coins = Count(EnumRewardItem::Coin) + fought.BattleAward[0].num;
    std::string tips;
    // Tips are joined into one string, so an empty one means that none came, and a repeated tip
    // would fail the comparison.
    GameEntry::Event().Subscribe<TipsEventArgs>(listening, [&](const TipsEventArgs& tip) { tips += tip.tipsText; });
    const int& reveals = Heard<ShowRewardCellEventArgs>();

    Settle(outcome.before, outcome.rank);
    EXPECT_EQ(Saved(), outcome.after);
    EXPECT_EQ(Record().StaminaLimit, reached.StaminaLimit);
    EXPECT_EQ(GetData<DataPlayer>().GetHeroSlotNum(), GetData<DataDivision>().GetSlotNumByDivisionId(reached.Id));

    ExpectCardsRevealedOnce(static_cast<int>(fought.BattleAward.size()));
    EXPECT_LE(reveals, 1);
    EXPECT_EQ(StarRow(), outcome.starRow);
    EXPECT_EQ(tips, outcome.tip);
    EXPECT_EQ(driver.Text("UISettlementForm/divisionNameText"), reached.Name);
    EXPECT_EQ(driver.Text("UISettlementForm/subDivisionNumText"), std::to_string(reached.Grade));

    // Only what was saved survives this, so it shows that the standing and the coins were not just
    // changed in memory.
    Restart();
    EXPECT_EQ(Saved(), outcome.after);
    EXPECT_EQ(Count(EnumRewardItem::Coin), coins);
}

// Divisions 1 to 6 have three stars, 7 to 18 five, and 19 is the top.
const Outcome kOutcomes[] = {
    {"FillsTheRow", {2, 1}, 1, {2, 3}, "***", ""},
    {"MiddlePlace", {7, 2}, 5, {7, 2}, "**ooo", ""},
    {"LosesTheLastStar", {7, 1}, 6, {7, 0}, "ooooo", ""},
    {"Promotion", {2, 2}, 1, {3, 1}, "*oo", ""},
    {"PromotionFromAFullRowToFiveStars", {6, 3}, 1, {7, 2}, "**ooo", ""},
    {"PromotionToTheTop", {18, 5}, 2, {19, 1}, "", "MAX Division"},
    {"TheTopKeepsCounting", {19, 40}, 2, {19, 41}, "", ""},
    {"DemotionFromTheTop", {19, 0}, 12, {18, 4}, "****o", ""},
    {"DemotionToThreeStars", {7, 0}, 7, {6, 2}, "**o", ""},
    {"DemotionToTheFirst", {2, 0}, 6, {1, 2}, "**o", "MIN Division"},
    {"NothingBelowTheFirst", {1, 0}, 6, {1, 0}, "ooo", "MIN Division"},
};

// The outcome's name becomes part of the test's name, so it must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Ladder, SettlementOutcome, testing::ValuesIn(kOutcomes),
                         [](const auto& outcome) { return outcome.param.name; });

TEST_F(SettlementTest, TheTutorialPaysItsOwnRewardsAndMovesNoStar) {
    Settle({1, 0}, 1, BattleType::Guide);
    ExpectCardsRevealedOnce(6);
    Play("expect UISettlementForm/rankText 1\nexpect rewardList/#0/rewardNumText X1K\nuntil rewardList/#1/chipIcon 0");
    EXPECT_EQ(Saved(), (Standing{1, 0}));
    Play("tap confirmBtn\ngone UISettlementForm 0.1");

    // This type is reported as an error exactly once, and the confirm button must be there at once
    // so that the player can still leave.
    Settle({1, 0}, 4, BattleType::Other);
    EXPECT_EQ(log.TakeErrors("MyErro: 错误的类型"), 1);
    Play("until confirmBtn 0");
}

TEST_F(SettlementTest, ClosingInMidAnimationLeavesNothingForTheNextOpening) {
    // While a star waits, while it moves, while the badge lands, and while the grade changes.
    const std::pair<Standing, float> moments[] = {{{5, 1}, 0.2f}, {{5, 1}, 0.8f}, {{5, 0}, 0.3f}, {{5, 0}, 1.2f}};
    // Counted over all four passes, so an event from a closed form is noticed even if it arrives
    // during a later one.
    const int& divisionChanges = Heard<DivisionChangeEventArgs>();
    const int& reveals = Heard<ShowRewardCellEventArgs>();
    for (const auto& [standing, seconds] : moments) {
        // Sixth place costs a star: from {5, 1} one goes out, and from {5, 0} the division
        // changes, which gives the two kinds of animation to interrupt.
        Settle(standing, 6);
        driver.Wait(seconds);
        driver.Shown("UISettlementForm").Get<UISettlementForm>()->Close();

        // Fourth place changes nothing, so two lit stars of five are expected, and whatever else
        // moves or shows is left over from the closed form.
        Settle({8, 2}, 4);
        ExpectCardsRevealedOnce(5);
        EXPECT_EQ(StarRow(), "**ooo");
        for (const std::string name : {"divisionIcon", "divisionNameText", "subDivisionNumText"}) {
            const SceneObject& widget = driver.Shown("UISettlementForm/" + name);
            EXPECT_EQ(widget.LocalScale(), Vector2(1, 1)) << name;
            EXPECT_EQ(widget.Get<Graphic>()->color.a, 1) << name;
            // A child here would be something that the interrupted animation had attached and not
            // removed.
            EXPECT_EQ(widget.ChildCount(), 0) << name;
        }
        Play("tap confirmBtn");
    }
    EXPECT_EQ(divisionChanges + reveals, 0);
}

TEST_F(SettlementTest, AWatchedAdPaysOnceAndIsSaved) {
    Settle({1, 2}, 1);
    // Read after the form has opened, so the battle's own award is already in it and only the ad
    // can add to it.
    const std::int64_t coins = Count(EnumRewardItem::Coin);
    const int& stateChanges = Heard<ChangeBattleStateEventArgs>();
    // An ad closed after 2 s, before its end mark, pays nothing and leaves the form open for
    // another try.
    Play("wait 2\ntap ad_reward_btn\nuntil AdClip 1\ntap AdClip/closeBtn\nwait 2\nuntil UISettlementForm 0");
    EXPECT_EQ(Count(EnumRewardItem::Coin), coins);

    Play("tap ad_reward_btn\nuntil AdClip/endMark 10\ntap AdClip/closeBtn\ngone UISettlementForm 0.2\nwait 0.2");
    EXPECT_EQ(stateChanges, 1);
    // Reads the save again and drops what is in memory, so a payment that was not saved would be
    // missing.
    GetData<DataPlayer>().LoadData();
    EXPECT_EQ(Count(EnumRewardItem::Coin), coins + UISettlementForm::kAdCoins);
}

}  // namespace
}  // namespace Orvane::Test
