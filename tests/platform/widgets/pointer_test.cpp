/*
 * Drives widgets with a simulated pointer, wheel and keyboard, and checks what they report and
 * where their parts end up. Tests show their widgets from text, press, drag or type at points
 * taken from the bounds, and then read values, clicks or bounds. A drag leaves the pointer down
 * until Release, so a test can look at a widget while it is held.
 */
#include "platform/engine/screen.h"
#include "platform/widgets/button.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/toggle.h"
#include "support/canvas_test.h"

namespace Orvane {
namespace {

class Widgets : public Test::CanvasTest {
protected:
    // Can be called once the named button is shown. Its handler adds to the one counter that the
    // test reads.
    void CountClicks(std::string_view name) {
        The<Button>(name).onClick.Add(Owner::Forever(), [this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(Widgets, TheHitTestFindsWhatIsOnTop) {
    // A picture with no alpha still takes the hit. In the last two cases the clip spans only 250
    // to 350 from the middle, and far reaches back over the centre: it is cut off there unless a
    // sorted canvas of its own frees it from the clip.
    const struct {
        const char *cover, *hit;
    } cases[] = {
        {"Image: {}", "cover"},
        {"Image: {color: '#00000000'}", "cover"},
        {"Image: {raycastTarget: false}", "back"},
        {"Image: {enabled: false}", "back"},
        {"Image: {}, active: false", "back"},
        {"Image: {}, scale: 0", "back"},
        {"Image: {}, CanvasGroup: {blocksRaycasts: false}", "back"},
        {"Image: {}, Canvas: {sortingOrder: -1}", "back"},
        {"position: [300, 0], RectClip: {}, children: [{name: far, size: 900, Image: {}}]", "back"},
        {"position: [300, 0], RectClip: {}, children: [{name: far, size: 900, Image: {}, Canvas: {sortingOrder: 1}}]",
         "far"},
    };
    // Fills the canvas beneath the covers, so a cover that lets the pointer through gives this
    // name and not null.
    Show("{name: back, inset: 0, Image: {}}");
    for (const auto& each : cases) {
        SceneObject& cover = Show(std::string("{name: cover, size: 100, ") + each.cover + "}");
        EXPECT_EQ(Pointer::HitTest(Centre("back"))->Name(), each.hit) << each.cover;
        cover.DestroyNow();
    }
}

TEST_F(Widgets, TheCanvasFollowsTheScreenAndKeepsItsReferenceWidth) {
    Show("{name: corner, anchor: top-right, pivot: top-right, size: 100}");
    Screen::Set({375, 600});
    RunFrames(1);
    // The reference width of 750 on 375 pixels is half a pixel to the unit, so 600 pixels are 1200
    // units high and the corner's 100 units come out as 50 pixels.
    EXPECT_EQ(canvas.Rectangle()->Size(), Vector2(750, 1200));
    EXPECT_EQ(Bounds("corner"), (Rect{325, 550, 50, 50}));
}

TEST_F(Widgets, AButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    Show("{name: button, size: 100, scale: 2, Button: {}, children: [{name: face, inset: 0, Image: {}}]}");
    CountClicks("button");
    // At scale 2 the button reaches 100 to each side, so 99 is just inside it.
    const Vector2 edge = Centre("button") + Vector2{99, 0}, outside{1, 1};
    Press(edge);
    RunFor(0.3f);
    EXPECT_EQ(Named("button").LocalScale(), Vector2(2, 2));
    Release(edge);
    EXPECT_EQ(clicks, 1);

    // Each of these two has only one half of a click on the button, and the tap after them meets a
    // canvas that is not interactable. The count must stay at 1.
    Press(edge);
    Release(outside);
    Press(outside);
    Release(edge);
    canvas.Add<CanvasGroup>().interactable = false;
    Tap(edge);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AButtonMayDestroyItsOwnCell) {
    Show("{name: cell, children: [{name: button, size: 100, Image: {}, Button: {}}]}");
    // The handler destroys the button whose click is still being handled, along with its parent.
    The<Button>("button").onClick.Add(Owner::Forever(), [this] { Named("cell").DestroyNow(); });
    const Vector2 point = Centre("button");
    Tap(point);
    // The second tap falls where the button was and must find nothing left of it.
    Tap(point);
    EXPECT_FALSE(Pointer::IsOverUI());
}

TEST_F(Widgets, AToggleGroupKeepsExactlyOneOn) {
    Show(R"({name: tabs, ToggleGroup: {}, children: [
        {name: a, size: 100, Image: {}, Toggle: {group: tabs, isOn: true, whenOn: mark}, children: [{name: mark}]},
        {name: b, size: 100, position: [200, 0], Image: {}, Toggle: {group: tabs}}]})");
    std::string heard;
    // The name is captured by value, because the loop's own is gone by the time a toggle calls
    // back.
    for (const std::string name : {"a", "b"})
        The<Toggle>(name).onValueChanged.Add(Owner::Forever(),
                                             [&, name](bool on) { heard += name + (on ? "+" : "-"); });
    for (const char* name : {"a", "b", "b"}) Tap(name);
    // Tapping a, which is on already, and b for the second time changes nothing. Only the first
    // tap on b is heard, and a goes off before b comes on.
    EXPECT_EQ(heard, "a-b+");
    EXPECT_TRUE(The<Toggle>("b").IsOn());
    EXPECT_FALSE(Named("mark").IsActive());
}

TEST_F(Widgets, ASliderFollowsTheFingerAndItsFillKeepsItsEnds) {
    Show("{name: slider, size: [400, 20], Image: {}, Slider: {fill: fill, maxValue: 8}, children: [{name: fill}]}");
    Slider& slider = The<Slider>("slider");
    EXPECT_EQ(Bounds("fill").width, 0);
    Press(Centre("slider") - Vector2{100, 0});
    // The press is 100 left of the centre of a slider 400 wide, a quarter of the way along, and a
    // quarter of 8 is 2.
    EXPECT_FLOAT_EQ(slider.Value(), 2);
    Release(Input::Pointer());
    Drag(Centre("slider"), {300, 200});
    // The finger ends beyond the right end and well off the bar, so the value stops at its
    // maximum.
    EXPECT_EQ(Bounds("fill"), Bounds("slider"));
    slider.SetValue(0.001f);
    // In proportion the fill would be 0.05 wide. Above zero it keeps at least 20, the height of
    // the slider, which leaves room for its ends.
    EXPECT_NEAR(Bounds("fill").width, 20, 0.1);
    slider.SetValue(std::nanf(""));
    EXPECT_EQ(slider.Value(), 0);
}

TEST_F(Widgets, AScrollViewDragsCoastsAndSpringsBackWithoutClickingItsCells) {
    Show(R"({name: view, size: 400, ScrollView: {content: list}, children: [
        {name: list, size: [400, 3000], Image: {}, Button: {}, children: [
            {name: bar, inset: 0, Image: {}, Slider: {interactable: false}}]}]})");
    CountClicks("list");
    // How far the top of the list stands above the top of the view: 0 at rest at the top, and
    // negative when the list is pulled down past it.
    const auto scrolled = [this] { return Bounds("list").Max().y - Bounds("view").Max().y; };
    The<ScrollView>("view").ScrollToTop();
    Tap("view");
    // The bar covers the whole list, but its slider is not interactable, so the tap goes on to the
    // list's button.
    EXPECT_EQ(clicks, 1);

    Drag(Centre("view"), {50, 100});
    EXPECT_NEAR(scrolled(), 100, 0.1);
    // The drag also went 50 sideways, which the list must not follow.
    EXPECT_EQ(Bounds("list").x, Bounds("view").x);
    Release(Input::Pointer());
    RunFor(4);
    // Only 100 was dragged, so the rest comes from coasting after the release.
    EXPECT_GT(scrolled(), 300);
    EXPECT_EQ(clicks, 1);

    Input::QueueWheel(100);
    RunFrames(1);
    // The wheel stops at the top, while the drag below can pull the list past it until it is let
    // go.
    EXPECT_NEAR(scrolled(), 0, 0.1);
    Drag(Centre("view"), {0, -100});
    EXPECT_LT(scrolled(), -10);
    Release(Input::Pointer());
    RunFor(1);
    EXPECT_NEAR(scrolled(), 0, 0.1);
}

TEST_F(Widgets, AnInputFieldEditsWholeCharactersWithinItsLimit) {
    Show("{use: Kit/input, name: field, with: {limit: 6}}");
    InputField& field = The<InputField>("field");
    const auto type = [&](std::string_view text, std::initializer_list<Key> keys = {}) {
        Input::QueueText(text);
        for (const Key key : keys) Input::QueueKey(key);
        RunFrames(2);
        return field.Text();
    };
    // The field has not been tapped yet, so it does not hear the keyboard.
    EXPECT_EQ(type("unheard"), "");
    Tap("field");
    // The line break and the stray byte are dropped, which leaves three characters. Left steps
    // over the last of them and Backspace takes the whole middle one, although it is several bytes
    // long.
    EXPECT_EQ(type("é\n\xff名字", {Key::Left, Key::Backspace}), "é字");
    // Two characters are there and the limit is 6, so only the first four typed go in at the
    // caret. The label must then show them as plain text, not as a tag.
    EXPECT_EQ(type("<lt>more"), "é<lt>字");
    EXPECT_EQ(Named("field").GetInChildren<Label>()->PlainText(), "é<lt>字");
    // Backspace does nothing at the start of the text, and Delete takes the first character.
    EXPECT_EQ(type("", {Key::Home, Key::Backspace, Key::Delete}), "<lt>字");
    Tap(Vector2{1, 1});
    EXPECT_EQ(type("x"), "<lt>字");
}

}  // namespace
}  // namespace Orvane
