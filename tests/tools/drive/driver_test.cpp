/*
 * Plays short scripts against a small form and checks what the driver prints, what reaches the
 * button and the field, and how a failed step explains itself. The constructor builds the form and
 * counts clicks on its only button; FailureOf turns a failed script into text. The later tests
 * cover dragging, random taps, restarting and pictures.
 */
#include <gmock/gmock.h>

#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/engine/input.h"
#include "platform/widgets/button.h"
#include "support/drive_test.h"
#include "support/engine_test.h"

namespace Orvane::Test {
namespace {

using testing::HasSubstr;

// The first cell is inactive and does not count, so #0 is the cell reading "first" and #1 the one
// with the button. The cover starts inactive; once shown, it lies over the whole form and takes
// the taps.
constexpr std::string_view kForm = R"(
name: Form
Canvas:
children:
  - name: list
    size: [600, 600]
    children:
      - {name: cell, active: false}
      - {name: cell, children: [{name: title, size: [200, 50], position: [0, 200], Label: {text: first}}]}
      - name: cell
        children:
          - name: go
            size: [200, 80]
            Image:
            Button:
            children: [{name: title, inset: 0, Label: {text: "<color=#ff0000>Go</color> on"}}]
  - {name: field, size: [300, 60], position: [0, -400], Image: ~, InputField: {label: typed},
     children: [{name: typed, inset: 0, Label: ~}]}
  - {name: cover, active: false, inset: 0, Image: ~}
)";

class DriverTest : public DriveTest {
protected:
    DriverTest() {
        driver.KeepSceneEmpty();
        form = &EngineTest::Make(kForm);
        form->GetInChildren<Button>()->onClick.Add(*form, [this] { ++clicks; });
    }

    std::string FailureOf(std::string_view script) {
        try {
            Play(script);
        } catch (const Drive::StepFailure& failure) {
            return failure.what();
        }
        // Matches none of the expected reasons, so a step that wrongly succeeds fails its test.
        return "no failure";
    }

    SceneObject* form = nullptr;
    int clicks = 0;
};

TEST_F(DriverTest, ReadsTapsAndTypesByPath) {
    // Paths may leave out levels, as Form/go does. Only text and tree print something. The tap on
    // the title counts for the button around it, which makes two clicks, and backspace removes
    // just the "!".
    EXPECT_EQ(Play(R"(
        # A comment.
        text Form/list/#0/title
        text Form/go
        expect Form/list/#1/title Go on
        tap Form/cell/go
        tap Form/go/title
        tap Form/field
        type a 勇士!
        key backspace
        expect Form/typed a 勇士
        tree Form/go)"),
              "first\nGo on\ngo [275,740 200x80]\n  title [275,740 200x80] \"Go on\"\n");
    EXPECT_EQ(clicks, 2);
}

TEST_F(DriverTest, FailsAndSaysWhy) {
    // The order matters, since the scripts share one form and driver: "same" must come before the
    // first "note", and "type x" before the tap that gives the field the focus.
    const std::pair<const char*, const char*> cases[] = {
        {"until Form/cover 1", "Form/cover is not shown"},
        {"gone Form/go 1", "still shown"},
        {"text Form/list/#2", "not shown"},
        {"expect Form/go Stop", "it reads \"Go on\""},
        {"same Form/go", "nothing was noted"},
        {"note Form/go\nchanged Form/go", "it was [Go on] and is [Go on]"},
        {"type x", "no field has the focus"},
        {"tap Form/list/#0/title", "nothing takes a tap"},
        {"note Form/field\ntap Form/field\ntype x\nsame Form/field", "it was [] and is [x]"},
        {"wait soon", "not a number"},
        {"wait", "missing"},
        {"wait 1 2", "more than it takes"},
        {"fly", "no such step"},
        {"show No/such", "No/such.prefab"},
    };
    for (const auto& [step, reason] : cases) EXPECT_THAT(FailureOf(step), HasSubstr(reason));

    form->Find("cover")->SetActive(true);
    EXPECT_THAT(FailureOf("tap Form/go"), HasSubstr("taken by Form/cover"));
    EXPECT_EQ(clicks, 0);
    driver.GetEngine().Fail("out of luck");
    EXPECT_THAT(FailureOf("wait 1"), HasSubstr("out of luck"));
}

TEST_F(DriverTest, DragHoldsAtTheOffsetForTheTimeGiven) {
    int framesThere = 0;
    driver.GetEngine().On(Phase::Components).Add(*form, [&](float) {
        // The drag starts at the button's centre, which follows from the tree printed above: 275 +
        // 200 / 2 = 375 and 740 + 80 / 2 = 780. One second at the offset should be about 60
        // frames.
        framesThere += Input::IsHeld() && Input::Pointer() == Vector2{375 + 100, 780 - 50};
    });
    Play("drag 100 -50 1");
    EXPECT_NEAR(framesThere, 60, 4);
    EXPECT_FALSE(Input::IsHeld());
}

TEST_F(DriverTest, TheMonkeyFindsButtons) {
    Play("monkey 60");
    EXPECT_GT(clicks, 3);
}

TEST_F(DriverTest, RestartEndsTheGameAndKeepsTheClock) {
    bool ended = false;
    driver.GetEngine().onQuit.Add(Owner::Forever(), [&] { ended = true; });
    Play("wait 2\nadvance 100\nrestart");
    EXPECT_TRUE(ended);
    // Waiting 2 and advancing 100 seconds make 102, which the restart must not set back.
    EXPECT_NEAR(Clock::Now(), kStartTime + 102, 0.01);
    Play("until Start\ngone Form 0");
}

TEST_F(DriverTest, WritesPictures) {
    // The folder "new" does not exist yet, so the step has to create it.
    Play(Format("shot {0}\nsheet BuiltIn {1}", dataFolder / "new/shot.png", dataFolder / "sheet.png"));
    for (const char* file : {"new/shot.png", "sheet.png"})
        EXPECT_TRUE(ReadFile(dataFolder / file).value_or("").starts_with("\x89PNG"));
}

}  // namespace
}  // namespace Orvane::Test
