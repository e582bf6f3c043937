/*
 * Shows the templates of the widget kit on a canvas, each with its defaults, and checks which
 * object of a popup takes a press.
 */
#include <filesystem>

#include "platform/engine/render/stage.h"
#include "platform/widgets/pointer.h"
#include "support/canvas_test.h"

namespace Orvane {
namespace {

using Kit = Test::CanvasTest;

// The cook meets a piece of the kit only where a form uses it.
TEST_F(Kit, EveryPieceStandsOnItsDefaults) {
    // The stem of each file becomes the name to use, so a template added to the folder is tested
    // without a change here.
    for (const auto& file :
         std::filesystem::directory_iterator(Orvane::Test::TestsFolder() + "/../content/templates/Kit"))
        EXPECT_NO_THROW(Show("{use: Kit/" + file.path().stem().string() + "}")) << file.path();
    RunFrames(2);
    EXPECT_GT(Stage::Draw().QuadCount(), 0);
}

TEST_F(Kit, APopupShieldsWhatIsBehindAndItsFrameIsNoPartOfTheBackdrop) {
    Show("{name: behind, inset: 0, Image: {}, Button: {}}");
    Show("{use: Kit/popup, with: {backdropButton: outside}, children: [{use: Kit/button, name: ok, anchor: bottom}]}");
    RunFor(0.5f);
    EXPECT_EQ(Pointer::PressTarget({1, 1}), &Named("outside"));
    // The frame lies over both the backdrop and the button behind, yet a press on it must reach
    // neither.
    EXPECT_EQ(Pointer::PressTarget(Centre("popup")), nullptr);
    for (const char* button : {"ok", "closeBtn"}) EXPECT_EQ(Pointer::PressTarget(Centre(button)), &Named(button));
}

}  // namespace
}  // namespace Orvane
