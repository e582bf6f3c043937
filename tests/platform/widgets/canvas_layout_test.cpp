/*
 * Draws a canvas of varied widgets, changes one thing, and compares the vertices and batches with
 * those of a canvas built anew and given the same change. Build sets up the scene and the data
 * that its widgets point to, and Drawn copies what Stage draws, so that pictures from different
 * frames can be compared. Between two builds the scene has to be destroyed and the screen size put
 * back, or the second would start from another state. Two more tests cover widgets hidden and
 * shown again, and a great many pictures at once.
 */
#include <cstring>
#include <functional>

#include "platform/engine/render/draw_list.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/render/stage.h"
#include "platform/engine/screen.h"
#include "platform/engine/text/font.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "support/canvas_test.h"
#include "support/pixels.h"

namespace Orvane::Test {
namespace {

// The canvas keeps the places that it worked out in earlier frames, and the slices that it cut. A change to a widget
// must reach the picture all the same, exactly as if the widgets had been laid out and drawn for the first time.
class CanvasLayout : public CanvasTest {
protected:
    // What one frame draws, vertex for vertex and call for call.
    struct Picture {
        std::vector<Vertex> vertices;
        std::vector<DrawList::Batch> batches;

        bool operator==(const Picture& other) const {
            const auto sameBatch = [](const DrawList::Batch& a, const DrawList::Batch& b) {
                return a.texture == b.texture && a.clip == b.clip && a.firstQuad == b.firstQuad && a.quads == b.quads;
            };
            // The sizes are compared first, because memcmp reads as many bytes as this picture
            // holds and would run past the end of a shorter one. Vertices are compared byte by
            // byte, so even the smallest difference in a position counts.
            return vertices.size() == other.vertices.size() &&
                   std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(Vertex)) == 0 &&
                   std::equal(batches.begin(), batches.end(), other.batches.begin(), other.batches.end(), sameBatch);
        }
    };

    // Copies the vertices and batches out of the list, so that a picture taken earlier can still
    // be compared after Stage::Draw has run again.
    static Picture Drawn() {
        const DrawList& list = Stage::Draw();
        return {{list.Vertices().begin(), list.Vertices().end()}, list.Batches()};
    }

    static const Sprite& Common(std::string_view name) { return *SpriteAtlas::Named("0_Common").Find(name); }

    // A framed panel over a stretched fill with a pinned corner, a marker, sliced frames, a fitted caption, a note and
    // a row.
    void Build() {
        // Both are set anew on each build, since some changes write to them directly. Otherwise
        // the border of one case would still be there in the next.
        framePicture_ = Common("pill");
        noteStyle_ = DefaultTextStyle();
        built_ = {&Show(R"({name: panel, size: [300, 200], position: [-100, 0], Image: {color: '#0000ff'}, children: [
            {name: fill, inset: 10, Image: {color: '#ff0000'}, children: [
                {name: corner, anchor: top-right, pivot: top-right, size: 40, Image: {color: '#00ff00'}}]},
            {name: marker, size: 30, position: [0, 150], Image: {color: '#ffffff'}},
            {name: frame, size: [160, 70], position: [0, -40], Image: {color: '#ffff80'}},
            {name: tag, size: [90, 50], position: [100, 60], Image: {sprite: 0_Common/bubble}},
            {name: bare, size: 50, position: [0, -150]}]})"),
                  &Show(R"({name: caption, position: [0, -350], ContentSizeFitter: {width: true, height: true},
                      Label: {text: HH, color: '#ff00ff'}, children: [{inset: -4, Image: {color: '#ffff00'}}]})"),
                  &Show(R"({name: note, size: [300, 90], position: [150, -250], Label: {text: HI}})"),
                  &Show(R"({name: row, size: [400, 60], position: [0, 400], RowLayout: {spacing: 10}, children: [
                      {name: first, size: 50, Image: {color: '#00ffff'}}, {size: 50, Image: {color: '#ff8000'}}]})")};
        // The image holds the address of the fixture's sprite, so a change can write to
        // framePicture_ without calling anything on the widget. The canvas has to notice that by
        // itself. The note and noteStyle_ work the same way.
        The<Image>("frame").sprite = &framePicture_;
        The<Label>("note").SetFontMaterial(&noteStyle_);
    }

    // Puts the size back even when a test ends before it has done so itself, so that the next one
    // starts with the usual screen.
    void TearDown() override {
        Screen::Set(screen_);
        CanvasTest::TearDown();
    }

    // The four roots of the latest Build. After DestroyNow the pointers are stale until Build
    // fills the list again.
    std::vector<SceneObject*> built_;
    // The frame's own, to be given another picture as a sprite that is drawn on at run time is.
    Sprite framePicture_;
    // Belongs to the fixture because framePicture_ is only given its address, which must hold for
    // as long as the frame is drawn.
    Texture ownTexture_{8, 8};
    // The note's own, as a text that is given a copy to change.
    Material noteStyle_;
    // Read when the fixture is constructed, before a test body can change the screen.
    const Vector2 screen_ = Screen::Size();
};

// Each change is tried twice: on a canvas that has already been drawn, and on one just built. Both
// must give the same picture.
TEST_F(CanvasLayout, AChangeToAWidgetIsDrawnAsIfLaidOutAfresh) {
    const struct {
        const char* change;
        std::function<void()> make;
    } kChanges[] = {
        {"the panel's size",
         [this] {
             Named("panel").Rectangle()->SetSize({360, 240});
         }},
        {"the fill's anchors",
         [this] {
             RectTransform& fill = *Named("fill").Rectangle();
             // The upper anchor is passed back as it was, so only the lower one moves.
             fill.SetAnchors({0.5f, 0}, fill.AnchorMax());
         }},
        {"the fill's inset",
         [this] {
             Named("fill").Rectangle()->SetSizeDelta({-60, -40});
         }},
        {"the fill's pivot",
         [this] {
             Named("fill").Rectangle()->SetPivot({0, 0});
         }},
        {"the marker's place",
         [this] {
             Named("marker").SetLocalPosition({80, 120});
         }},
        {"the panel's scale", [this] { Named("panel").SetLocalScale(1.5f); }},
        {"the panel's turn", [this] { Named("panel").SetLocalAngle(30); }},
        {"the corner's parent", [this] { Named("corner").SetParent(&Named("row")); }},
        {"the marker hidden", [this] { Named("marker").SetActive(false); }},
        {"the panel hidden, before the caption", [this] { Named("panel").SetActive(false); }},
        {"the fill hidden and shown again",
         [this] {
             Named("fill").SetActive(false);
             // A frame has to pass while the fill is hidden, or the canvas would not see it go.
             RunFrames(1);
             Named("fill").SetActive(true);
             // Without a new size the fill would come back just as it was, and the check that the
             // change shows would fail.
             Named("fill").Rectangle()->SetSizeDelta({-30, -30});
         }},
        {"a picture added", [this] { Named("bare").Add<Image>().color = kRed; }},
        {"a picture turned off", [this] { The<Image>("panel").SetEnabled(false); }},
        {"the caption's text", [this] { The<Label>("caption").SetText("HHHHHH"); }},
        {"the note's text", [this] { The<Label>("note").SetText("HO"); }},
        {"the note's colour", [this] { The<Label>("note").color = kRed; }},
        {"the note's alignment",
         [this] {
             The<Label>("note").SetAlignment({0, 1});
         }},
        {"the note's outline", [this] { The<Label>("note").SetOutlineColor(kRed); }},
        {"the note's material changed", [this] { noteStyle_.lip = 0; }},
        {"the frame's colour", [this] { The<Image>("frame").color = kRed; }},
        {"the frame hidden, before the tag", [this] { Named("frame").SetActive(false); }},
        {"the panel faded", [this] { Named("panel").Add<CanvasGroup>().alpha = 0.5f; }},
        {"the frame's sprite", [this] { The<Image>("frame").sprite = &Common("bubble"); }},
        {"the frame's sprite on another part of its page",
         [this] { framePicture_.region.uv = Common("bubble").region.uv; }},
        {"the frame's sprite on a texture of its own", [this] { framePicture_.region.texture = &ownTexture_; }},
        {"the frame's borders", [this] { framePicture_.border.left = 8; }},
        {"the frame's border scale", [this] { The<Image>("frame").borderScale = 0.5f; }},
        {"the frame's fill",
         [this] {
             The<Image>("frame").fill = Image::Fill::FromLeft;
             The<Image>("frame").fillAmount = 0.4f;
         }},
        {"a size in the row",
         [this] {
             Named("first").Rectangle()->SetSize({120, 50});
         }},
        {"the screen's size",
         [] {
             Screen::Set({375, 900});
         }},
    };
    for (const auto& each : kChanges) {
        Build();
        // Lets the canvas draw the unchanged scene more than once, so that there are earlier
        // places and slices for the change to overtake.
        RunFrames(2);
        const Picture before = Drawn();
        each.make();
        RunFrames(1);
        const Picture kept = Drawn();
        // A change that draws nothing new would make the comparison below prove nothing.
        EXPECT_FALSE(kept == before) << each.change << " should show";
        RunFrames(1);
        // A further frame without a change must repeat the picture, so one that is right only in
        // the frame of the change also fails.
        EXPECT_TRUE(kept == Drawn()) << each.change << " should stay";

        for (SceneObject* object : built_) object->DestroyNow();
        // The case that resizes the screen would otherwise build its second scene on the smaller
        // one.
        Screen::Set(screen_);
        RunFrames(1);
        Build();
        // Now the change comes straight after Build, before the frame below. Only the fill that is
        // hidden and shown runs a frame of its own in between.
        each.make();
        RunFrames(1);
        EXPECT_TRUE(kept == Drawn()) << each.change;

        for (SceneObject* object : built_) object->DestroyNow();
        Screen::Set(screen_);
        RunFrames(1);
    }
}

// The walk follows the earlier one past objects shown or hidden, so those after them must not take another's place.
TEST_F(CanvasLayout, WidgetsAfterOnesShownOrHiddenKeepTheirOwnPlaces) {
    std::vector<SceneObject*> marks;
    for (int i = 0; i < 12; ++i) marks.push_back(&Show(R"({size: 20, Image: {color: '#ff0000'}})"));
    // The marks are 20 wide and stand 50 apart, from -300 to 250, so none overlaps another and
    // their red can be counted.
    for (int i = 0; i < 12; ++i) marks[i]->SetLocalPosition({-300 + 50.f * i, 0});
    SceneObject& last = Show(R"({name: last, size: 40, position: [0, 300], Image: {color: '#ffffff'}})");
    RunFrames(1);
    // Takes one from the start, one from the middle and one from the end of the row.
    for (const int hidden : {0, 3, 11}) marks[hidden]->SetActive(false);
    RunFrames(1);
    const Screenshot fewer = Capture();
    EXPECT_TRUE(Shows(fewer, Centre("last"), kWhite));
    EXPECT_FALSE(Shows(fewer, marks[3]->Rectangle()->WorldBounds().Centre(), kRed));
    EXPECT_TRUE(Shows(fewer, marks[4]->Rectangle()->WorldBounds().Centre(), kRed));

    for (SceneObject* mark : marks) mark->SetActive(true);
    // Moved in the same frame as the marks return, so a place left over from the frame before
    // would show it at the old spot.
    last.SetLocalPosition({0, -300});
    RunFrames(1);
    const Screenshot all = Capture();
    // Nine marks were drawn before and twelve are now, so the red grows by 12/9, give or take a
    // pixel for each mark.
    EXPECT_NEAR(CountPixels(all, kRed), CountPixels(fewer, kRed) * 12 / 9, 12);
    EXPECT_TRUE(Shows(all, Centre("last"), kWhite));
}

// Past the room that the canvas keeps slices in, pictures are cut afresh every frame, and those kept stay as they were.
TEST_F(CanvasLayout, MorePicturesThanTheKeptRoomHoldsAreAllDrawn) {
    std::vector<SceneObject*> frames;
    const auto build = [&] {
        frames.clear();
        for (int i = 0; i < 80; ++i) {
            frames.push_back(&Show(R"({size: [60, 40], Image: {sprite: 0_Common/pill}})"));
            // Nine to a row, with steps wider than the 60 by 40 pictures so that they stay apart.
            // The last, 79, goes to column 7 of row 8, at (190, -100).
            frames.back()->SetLocalPosition({-300 + 70.f * (i % 9), -500 + 50.f * (i / 9)});
        }
    };
    build();
    RunFrames(3);
    // The first and the last shown are changed after frames have been drawn, so both ends of the
    // list have to take up a new colour.
    frames.front()->Get<Image>()->color = kRed;
    frames.back()->Get<Image>()->color = kRed;
    RunFrames(2);
    const Picture kept = Drawn();

    for (SceneObject* frame : frames) frame->DestroyNow();
    RunFrames(1);
    build();
    // Coloured before the first frame this time, so the white versions of these two are not drawn
    // at all in this build.
    frames.front()->Get<Image>()->color = kRed;
    frames.back()->Get<Image>()->color = kRed;
    RunFrames(1);
    EXPECT_TRUE(kept == Drawn());
}

}  // namespace
}  // namespace Orvane::Test
