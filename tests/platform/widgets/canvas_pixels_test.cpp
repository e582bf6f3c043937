/*
 * Captures the canvas and looks at its pixels, to check where clips begin and end and when a
 * widget's mesh is built again. Wedge is a graphic whose shape hangs on a plain field, which makes
 * a stale mesh visible.
 */
#include "platform/widgets/mesh_graphic.h"
#include "support/canvas_test.h"
#include "support/pixels.h"

namespace Orvane::Test {
namespace {

using CanvasPixels = CanvasTest;

// The lower left half of its rectangle, or the upper right.
struct Wedge : MeshGraphic {
    void OnPopulateMesh(CanvasMesh& mesh) override {
        MeshGraphic::OnPopulateMesh(mesh);
        // Vertices 1 and 3 are the ends of the diagonal, and the third corner picks the side of it
        // that is filled.
        mesh.triangles = {{1, upper ? 2 : 0, 3}};
    }

    bool upper = false;
};

TEST_F(CanvasPixels, ClipsNestAndEndAtASortedCanvasAndAtTheNextSibling) {
    Show(R"({name: outer, size: 400, position: [0, 300], RectClip: {}, children: [
        {size: 400, position: [200, 0], RectClip: {}, children: [{size: 2000, Image: {color: '#ff0000'}}]},
        {name: sorted, size: 40, position: [0, 300], Canvas: {sortingOrder: 1}, Image: {color: '#ff0000'}}]})");
    Show("{name: sibling, size: 40, position: [-300, -300], Image: {color: '#ff0000'}}");
    const Screenshot shot = Capture();
    const Rect outer = Bounds("outer");
    // The inner clip is as large as the outer one but moved right by half its width, so they share
    // only the outer's right half.
    const Rect shared = Rect::Between({outer.Centre().x, outer.y}, outer.Max());
    for (const Vector2 inside :
         {shared.Min() + Vector2{2, 2}, shared.Max() - Vector2{2, 2}, Centre("sorted"), Centre("sibling")})
        EXPECT_TRUE(Shows(shot, inside, kRed));
    const float mark = Bounds("sibling").width;
    // The two small squares, one sorted apart and one a sibling, lie outside the clips and must be
    // there in full.
    EXPECT_NEAR(CountPixels(shot, kRed), shared.width * shared.height + 2 * mark * mark, shared.height);
}

TEST_F(CanvasPixels, AMeshIsBuiltAgainWhenItIsDirtyOrItsColourOrRectangleChanges) {
    Wedge& wedge = Show("{name: wedge, size: 100}").Add<Wedge>();
    const auto corner = [&](float side) { return Centre("wedge") + Bounds("wedge").Size() * 0.4f * side; };
    // Builds the mesh before the colour is set, so the red shows only if the new colour has it
    // built again.
    wedge.Mesh();
    wedge.color = kRed;
    EXPECT_TRUE(Shows(Capture(), corner(-1), kRed));
    wedge.Rectangle().SetSize({400, 400});
    EXPECT_TRUE(Shows(Capture(), corner(-1), kRed));

    wedge.upper = true;
    // The field is neither colour nor rectangle, so the change must be announced.
    wedge.SetDirty();
    const Screenshot shot = Capture();
    EXPECT_TRUE(Shows(shot, corner(1), kRed));
    EXPECT_FALSE(Shows(shot, corner(-1), kRed));
}

}  // namespace
}  // namespace Orvane::Test
