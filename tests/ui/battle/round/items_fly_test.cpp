/*
 * Sends item icons across the screen on each kind of track and checks where they are at set
 * moments. The tests read the icons straight from the form's ItemRoot and compare them with the
 * end point of the item. Timing is part of the check: each wait stops shortly before or after a
 * stage of the flight, so a change of a tween's length has to be matched here.
 */
#include "core/ui/form_params.h"
#include "platform/tween/tween.h"
#include "platform/widgets/image.h"
#include "round_test.h"
#include "ui/battle/round/ui_items_fly_form.h"

namespace Orvane::Test {
namespace {

using Item = UIItemsFlyParam::ItemType;
using Track = UIItemsFlyParam::FlyTrackType;
using ItemsFlyTest = RoundTest;

TEST_F(ItemsFlyTest, EachTrackShowsItsIconsCallsBackAndCloses) {
    const struct {
        Item item;
        Track track;
        int count, shown, callbacks;
        int first;  // the place among the icons of the one that leaves first
        float seconds;
        const char* target;
    } flights[] = {
        {Item::COIN, Track::PointExplosion_PointBack, 6, 6, 6, 5, 1.45f, "coinEndPoint"},
        {Item::DUNGEONKEY, Track::PointToPoint, 2, 2, 0, 0, 1.1f, "greenKeyEndPoint"},
        {Item::ADTICKET, Track::SceneDropCoin, 8, 1, 1, 0, 0.55f, "adTicketEndPoint"},
    };
    for (const auto& flight : flights) {
        SCOPED_TRACE(flight.target);
        // The callback writes to this local by reference, so the form has to be gone before the
        // pass ends.
        int callbacks = 0;
        Open(EnumUIForm::UIItemsFlyForm,
             UIItemsFlyParam::Create(
                 flight.item, flight.track, flight.count, [&] { ++callbacks; }, std::vector{Vector3(1, -2, 0)}));
        const SceneObject& form = driver.Until("UIItemsFlyForm", 1);
        int shown = 0;
        for (const auto& icon : form.Find("ItemRoot")->Children())
            shown += icon->IsActive() && icon->GetInChildren<Image>()->sprite;
        EXPECT_EQ(shown, flight.shown);

        // Stops a tenth of a second short of the arrival, at 1.35 s for the coins: the leading
        // icon must be near its target while the form is still open.
        driver.Wait(flight.seconds - 0.1f);
        const SceneObject& firstIcon = form.Find("ItemRoot")->Child(flight.first);
        EXPECT_LT(Distance(firstIcon.Position(), form.Find(flight.target)->Position()), 100);
        driver.Gone("UIItemsFlyForm", 0.25f);
        EXPECT_EQ(callbacks, flight.callbacks);
        Play("wait 0.1");
    }
}

TEST_F(ItemsFlyTest, TheHopLandsAsideRestsAndThenFliesOff) {
    Open(EnumUIForm::UIItemsFlyForm,
         UIItemsFlyParam::Create(Item::GEM, Track::PointToPoint, 1, nullptr, std::vector{Vector3(1, -2, 0)}));
    auto& form = *driver.Until("UIItemsFlyForm", 1).Get<UIItemsFlyForm>();
    // No track type leads to the hop, so it takes the place of the flight that the opening has started.
    Tween::KillAll(&form);
    form.PlayFlyType3();
    const SceneObject& icon = form.Object().Require("ItemRoot").Child(0);

    driver.Wait(0.55f);
    // The world point (1, -2) is (100, -200) in the root's own units. The hop may go to either
    // side, but by 100 to 200 on each axis.
    const Vector2 landing = icon.LocalPosition(), offset = landing - Vector2{100, -200};
    EXPECT_NEAR(std::abs(offset.x), 150, 50);
    EXPECT_NEAR(std::abs(offset.y), 150, 50);
    driver.Wait(0.9f);
    // Exact equality is meant: at 1.45 s the icon must still lie where it was at 0.55 s.
    EXPECT_EQ(icon.LocalPosition(), landing);
    driver.Wait(0.9f);
    EXPECT_LT(Distance(icon.Position(), form.Object().Require("gemEndPoint").Position()), 100);
    driver.Gone("UIItemsFlyForm", 0.35f);
}

TEST_F(ItemsFlyTest, NothingToFlyClosesAtOnce) {
    Open(EnumUIForm::UIItemsFlyForm);
    // One opening has no parameter and this one has a count of zero with no positions; neither may
    // leave a form behind.
    Open(EnumUIForm::UIItemsFlyForm,
         UIItemsFlyParam::Create(Item::COIN, Track::PointExplosion_PointBack, 0, nullptr, {}));
    Play("wait 0.2\ngone UIItemsFlyForm 0");
}

}  // namespace
}  // namespace Orvane::Test
