/*
 * Drives small interface behaviours with queued pointer input and set screen sizes, then reads the
 * resulting state of the objects. Each test builds its own tree from a short text with Show and
 * reaches the parts by name. Input and timed behaviour need frames to run, so the number and
 * length of the frames are part of what is expected, while some effects must be there without a
 * frame in between.
 */
#include "core/ui/ui_behavior.h"
#include "core/ui/ui_press_effects.h"
#include "core/ui/ui_utility.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/screen.h"
#include "platform/framework/form_module.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/scroll_view.h"
#include "support/canvas_test.h"

namespace Orvane {
namespace {

using UIBehaviours = Test::CanvasTest;

TEST_F(UIBehaviours, TheIndexKeepsTheFirstOfANameAndForgetsTheDestroyed) {
    SceneObject& form = Show(R"({UIBehavior: {}, children: [
        {name: box, active: false, children: [{name: icon, Image: {}}]}, {name: icon, Button: {}}]})");
    const UIBehavior& index = *form.Get<UIBehavior>();
    Make("{name: later}", &form);
    // Two objects are called icon. The index keeps the one in box, which comes first, even though
    // box is inactive; asking for a Button of that name therefore gives null and not the second
    // icon.
    EXPECT_EQ(index.FindImage("icon"), form.Find<Image>("box/icon"));
    EXPECT_FALSE(index.FindButton("icon"));
    EXPECT_FALSE(index.FindObject("later"));

    // This removal shows after the next frame, whereas DestroyImmediateContent below empties the
    // form before it returns. Once the first icon is gone, its name doesn't pass to the second.
    UIUtility::DestroyContent(Named("box"));
    EXPECT_TRUE(index.FindObject("icon"));
    RunFrames(1);
    EXPECT_FALSE(index.FindObject("icon"));
    UIUtility::DestroyImmediateContent(form);
    EXPECT_EQ(form.ChildCount(), 0);
}

TEST_F(UIBehaviours, AHeldButtonRepeatsAfterItsDelay) {
    int repeats = 0;
    Show("{size: 100, Image: {}, Button: {}, UIBtnHold: {}}").Get<UIBtnHold>()->SetHoldBtn([&] { ++repeats; }, 0.1f);
    // Holds of one and four frames at 0.1 s end before the first repeat is due. The hold of ten
    // frames further down gets past the delay and repeats 6 times.
    for (const int frames : {1, 4}) {
        Input::QueuePress(Screen::Size() / 2);
        RunFrames(frames, 0.1f);
        Release(Screen::Size() / 2);
    }
    EXPECT_EQ(repeats, 0);
    Press(Screen::Size() / 2);
    RunFrames(10, 0.1f);
    EXPECT_EQ(repeats, 6);
}

TEST_F(UIBehaviours, AToggleLooksSelectedOnlyWhileHeldOrOn) {
    Show(R"({name: tab, size: 100, Toggle: {}, UIToggleBgEffect: {toggleBaseImg: up, toggleBg: down, goInToggle: icon},
        children: [{name: up, inset: 0, Image: {}}, {name: down, size: 100, position: [0, -8], Image: {}},
                   {name: icon}]})");
    Press(Centre("tab"));
    EXPECT_EQ(Named("icon").LocalPosition(), Vector2(0, -8));
    // Letting go away from the tab isn't a click, so the toggle stays off and the icon goes back.
    // The tap that follows turns it on, and the selected picture then stays after the release.
    Release({1, 1});
    EXPECT_EQ(Named("icon").LocalPosition(), Vector2(0, 0));
    Tap("tab");
    EXPECT_TRUE(The<Image>("down").IsEnabled());
    EXPECT_FALSE(The<Image>("up").IsEnabled());
}

TEST_F(UIBehaviours, APopupClosesOnAPressOutsideAtEveryShowing) {
    SceneObject& popup = Show("{name: popup, UIPopupClose: {}, children: [{name: face, size: 100, Image: {}}]}");
    // The second round shows that a press outside still closes the popup after it has been hidden
    // and shown again.
    for (int showing = 0; showing < 2; ++showing) {
        Tap("face");
        EXPECT_TRUE(popup.IsActive());
        Tap(Vector2{1, 1});
        EXPECT_FALSE(popup.IsActive());
        Input::QueueMove(Centre("face"));
        RunFrames(1);
        popup.SetActive(true);
    }
}

TEST_F(UIBehaviours, MouseScrollAndSpeedUpMoveTheirPictures) {
    Show(R"({name: view, size: 400, ScrollView: {content: list},
        MouseScroll: {m_ScrollRect: ., m_ScrollRectTransform: ., m_OverrideScrolling: true},
        children: [{name: list, size: [400, 1000], RawImage: {}, UISpeedUpAnim: {moveSpeed: 3}}]})");
    // The pointer merely hovers 100 units below the centre; no press or drag is needed to scroll.
    Input::QueueMove(Centre("view") - Vector2{0, 100});
    RunFrames(5, 0.1f);
    // 1000 - 400 leaves 600 units to scroll, so 0.25 means that 150 of them remain below the view.
    EXPECT_NEAR(The<ScrollView>("view").NormalizedPosition().y, 0.25, 1e-4);
    EXPECT_NEAR(The<RawImage>("list").uvRect.x, -0.3, 1e-4);
}

TEST_F(UIBehaviours, AnIconTakesItsSpritesPivotAndLeavesItsChildren) {
    const Sprite sprite{.pivot = {0.5f, 0}};
    Image& icon = *Show("{size: 100, position: [5, 7], Image: {}, children: [{name: badge}]}").Get<Image>();
    icon.sprite = &sprite;
    // On a rectangle 100 high, a pivot y of 0 puts the whole picture above the icon's position,
    // which itself stays at (5, 7). A child would move along with the rectangle, so its place is
    // noted beforehand and must be kept.
    const Vector2 badge = Named("badge").Position();
    UIUtility::IconPosAdapt(icon, false);
    EXPECT_EQ(icon.Object().LocalPosition(), Vector2(5, 7));
    EXPECT_EQ(icon.Rectangle().Pivot(), sprite.pivot);
    EXPECT_EQ(Named("badge").Position(), badge);
}

TEST_F(UIBehaviours, ScreenFitAlwaysStartsFromTheTemplate) {
    Screen::Set({750, 1170});
    SceneObject& form = Show(R"({inset: 0, ScreenFit: {scaled: [bar], widened: [bar]},
        children: [{name: bar, scale: 2, size: [300, 50]}]})");
    // Hiding and showing the form applies the fit again. The factor is 0.75 here: the scale goes
    // from 2 to 1.5 and the width from 300 to 300 / 0.75 = 400. A second pass over fitted values
    // would give a scale of 1.125 instead.
    form.SetActive(false);
    form.SetActive(true);
    EXPECT_EQ(Named("bar").LocalScale(), Vector2(1.5f, 1.5f));
    EXPECT_EQ(Named("bar").Rectangle()->Size(), Vector2(400, 50));
    Screen::Set({1080, 2340});
    RunFrames(1);
    EXPECT_EQ(Named("bar").LocalScale(), Vector2(2, 2));
    EXPECT_EQ(Named("bar").Rectangle()->Size(), Vector2(300, 50));
}

TEST_F(UIBehaviours, AFormKeepsBelowTheNotch) {
    Service<FormModule>().SetInstanceRoot(canvas);
    Screen::Set({1080, 2160}, Rect{0, 60, 1080, 2000});
    Show("{name: form, UIBehavior: {}, UISefaAreaAdapt: {}, children: [{name: adapt}]}");
    RunFrames(1);
    // The safe area runs from 60 to 2060. The form gives way at the top, where it ends at 2060,
    // but still reaches down to the screen's edge at 0.
    EXPECT_NEAR(Bounds("form").y, 0, 0.1);
    EXPECT_NEAR(Bounds("form").Max().y, 2060, 0.1);
    EXPECT_NEAR(Named("adapt").LocalScale().x, 0.890, 0.001);
}

TEST_F(UIBehaviours, AButtonLooksPressedOnlyWhileHeldAndInteractable) {
    SceneObject& button =
        Show(R"({name: go, size: 100, Button: {}, UIBtnBgEffect: {btnBaseImg: up, btnBg: down, goInBtn: icon},
        children: [{name: up, inset: 0, Image: {}}, {name: down, size: 100, position: [0, -8], Image: {}},
                   {name: icon, position: [0, 2]}]})");
    // The icon rests at y 2 and not at 0, so going back to normal has to restore its own place.
    // While pressed it takes the -8 of the down picture.
    const auto expectPressed = [&](bool pressed) {
        EXPECT_EQ(The<Image>("down").IsEnabled(), pressed);
        EXPECT_NE(The<Image>("up").IsEnabled(), pressed);
        EXPECT_EQ(Named("icon").LocalPosition().y, pressed ? -8 : 2);
    };
    Press(Centre("go"));
    expectPressed(true);
    Release({1, 1});
    expectPressed(false);

    Press(Centre("go"));
    // Hiding a held button must undo the pressed look at once, with no frame run in between. The
    // release afterwards ends the old press, so that the next one counts as new.
    button.SetActive(false);
    expectPressed(false);
    Release({1, 1});

    button.SetActive(true);
    button.Get<Button>()->interactable = false;
    Press(Centre("go"));
    expectPressed(false);
}

}  // namespace
}  // namespace Orvane
