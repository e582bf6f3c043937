/*
 * Draws aids for building scenes: a sample line, a drawing pad, a cell grid and a disc. The pad
 * turns pointer movement into pixels of a texture it owns, shown by an image through a sprite that
 * is part of the pad. The grid hooks into the stage's pass after the world, and turns world
 * segments into thin screen rectangles. The disc is a fan of triangles, drawn only while the
 * shared Gizmos flag is on.
 */
#include "battle/control/debug_drawing.h"

#include "platform/engine/engine.h"
#include "platform/engine/fields.h"
#include "platform/engine/input.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/line_renderer.h"
#include "platform/engine/render/stage.h"
#include "platform/engine/screen.h"
#include "platform/widgets/image.h"

namespace Orvane {
namespace {

constexpr float kLineWidth = 0.09f;
constexpr float kGridLinePixels = 1;
constexpr int kDiscSides = 24;

// Visits every pixel of the line, both ends included.
template <class Visit>
void WalkLine(int x, int y, int endX, int endY, Visit visit) {
    const int width = std::abs(endX - x), height = std::abs(endY - y);
    const int stepX = x < endX ? 1 : -1, stepY = y < endY ? 1 : -1;
    // `error` weighs the steps in x against those in y using whole numbers only. From (0, 0) to
    // (3, 1) it starts at 2 and visits (0, 0), (1, 0), (2, 1) and (3, 1).
    for (int error = width - height;;) {
        visit(x, y);
        // Tested after the visit and before the step, so a line of no length visits its one pixel
        // and ends.
        if (x == endX && y == endY) return;
        // Taken once for both tests, since the first may change `error`; when both pass, the step
        // is diagonal.
        const int doubled = error * 2;
        if (doubled > -height) {
            error -= height;
            x += stepX;
        }
        if (doubled < width) {
            error += width;
            y += stepY;
        }
    }
}

}  // namespace

ORVANE_COMPONENT(DrawLine);
ORVANE_COMPONENT(DrawLines);
ORVANE_COMPONENT(MapGridDraw);
ORVANE_COMPONENT(MarkerTool);
ORVANE_COMPONENT(NetUtility);

void DrawLine::OnStart() {
    pos = {{{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {2, 1, 1}}};
    line = &Object().Add<LineRenderer>();
    // Only x and y reach the line, so the z values in `pos` do not show.
    for (const Vector3& point : pos) line->points.push_back(point.XY());
    line->startColor = {0, 0, 1, 1};
    line->endColor = kRed;
    line->startWidth = line->endWidth = kLineWidth;
    startTime = static_cast<float>(Time::Elapsed());
}

void DrawLines::Read(Fields& fields) {
    fields.Read("canvasImage", canvasImage);
    fields.Read("lineColor", lineColor);
    fields.Read("lineWidth", lineWidth);
    fields.Read("canvasSize", canvasSize_);
}

void DrawLines::OnCreate() {
    if (canvasSize_.x >= 1 && canvasSize_.y >= 1)
        NewCanvas(static_cast<int>(canvasSize_.x), static_cast<int>(canvasSize_.y), kClear);
}

void DrawLines::OnDestroy() {
    // The sprite is a member of this component, so the image must not keep pointing at it. A
    // sprite that something else has set since is left alone.
    if (canvasImage && canvasImage->sprite == &sprite_) canvasImage->sprite = nullptr;
}

void DrawLines::NewCanvas(int width, int height, Color color) {
    texture_ = std::make_unique<Texture>(width, height);
    texture_->Fill(color);
    // The old texture is gone by now, so the region has to be taken anew. The sprite keeps its
    // address, and its size in pixels is the scale that Stroke uses.
    sprite_.region = texture_->Whole();
    sprite_.size = Vector2(width, height);
    if (canvasImage) canvasImage->sprite = &sprite_;
}

void DrawLines::OnFrame(float) {
    if (Input::WasPressed()) {
        isDrawing = true;
        // Starts the stroke at the press; otherwise a line would join it to the end of the
        // previous one.
        lastMousePosition = Input::Pointer();
    }
    // Comes before the drawing, so the movement in the frame of the release is not drawn.
    if (Input::WasReleased()) isDrawing = false;
    if (!isDrawing) return;
    if (texture_) Stroke(lastMousePosition, Input::Pointer());
    lastMousePosition = Input::Pointer();
}

void DrawLines::Stroke(Vector2 from, Vector2 to) {
    // The whole screen maps onto the canvas, wherever the image stands: on a screen 1000 wide and
    // a canvas 200 wide, x = 500 falls in column 100.
    const auto column = [&](Vector2 point) { return static_cast<int>(point.x * sprite_.size.x / Screen::Width()); };
    const auto row = [&](Vector2 point) { return static_cast<int>(point.y * sprite_.size.y / Screen::Height()); };
    // The screen counts rows from the bottom, and a texture from the top.
    WalkLine(column(from), row(from), column(to), row(to),
             [&](int x, int y) { texture_->SetPixel(x, texture_->Height() - 1 - y, lineColor); });
}

void MapGridDraw::Read(Fields& fields) {
    fields.Read("lineMat", lineMat);
    fields.Read("lineColor", lineColor);
    fields.Read("mouseOverColor", mouseOverColor);
}

void MapGridDraw::OnStart() {
    _camera = Camera::Main();
    Stage::AfterWorld().Add(this, [this](DrawList& list) {
        if (IsRunning() && _camera) DrawGrid(list);
    });
}

void MapGridDraw::RequireMaterial() const {
    // Also called from OnFrame, so a missing material is reported even when no segment is drawn.
    if (!lineMat) throw ContentError("lineMat is null");
}

Vector2 MapGridDraw::WorldPosToCellPos(Vector2 position) { return {std::round(position.x), std::round(position.y)}; }

Vector2 MapGridDraw::GetMouseCellPos() const {
    return _camera ? WorldPosToCellPos(_camera->ScreenToWorldPoint(Input::Pointer())) : Vector2{};
}

void MapGridDraw::DrawGrid(DrawList& list) const {
    const Rect view = _camera->View();
    const Vector2 halfCell{0.5f, 0.5f};
    // Widens the view to whole cells, whose edges lie on halves. A view from -3.2 to 3.2 rounds to
    // cells -3 to 3, and gets lines from -3.5 to 3.5.
    const Vector2 min = WorldPosToCellPos(view.Min()) - halfCell, max = WorldPosToCellPos(view.Max()) + halfCell;
    for (float x = min.x; x <= max.x; ++x) DrawSegment(list, {x, min.y}, {x, max.y}, lineColor);
    for (float y = min.y; y <= max.y; ++y) DrawSegment(list, {min.x, y}, {max.x, y}, lineColor);
    DrawSquare(list, GetMouseCellPos(), mouseOverColor);
}

void MapGridDraw::DrawSquare(DrawList& list, Vector2 center, float width, float height, Color color) const {
    const Rect rect = Rect::Around(center, {width, height});
    const Vector2 corners[] = {rect.Min(), {rect.Max().x, rect.y}, rect.Max(), {rect.x, rect.Max().y}};
    // The corners run round the rectangle, and the remainder leads the fourth side back to the
    // first corner.
    for (int side = 0; side < 4; ++side) DrawSegment(list, corners[side], corners[(side + 1) % 4], color);
}

void MapGridDraw::DrawSegment(DrawList& list, Vector2 from, Vector2 to, Color color) const {
    RequireMaterial();
    if (!_camera) return;
    const Vector2 halfWidth = Vector2{kGridLinePixels, kGridLinePixels} / 2;
    // Segments must run along an axis, as a slanted one would come out as its whole bounding box,
    // filled. Sorting the ends lets them come in either order, and half a pixel on each side gives
    // the flat box its thickness.
    const Rect span = _camera->WorldToScreen().Bounds(Rect::Between({std::min(from.x, to.x), std::min(from.y, to.y)},
                                                                    {std::max(from.x, to.x), std::max(from.y, to.y)}));
    list.AddQuad(Sprite::White().region, {}, Rect::Between(span.Min() - halfWidth, span.Max() + halfWidth), color,
                 lineMat->ForPictures());
}

void MarkerTool::Read(Fields& fields) {
    // The base class reads its own fields here, which would otherwise be left at their defaults.
    Renderer::Read(fields);
    fields.Read("radius", radius);
    fields.Read("color", color);
}

void MarkerTool::Draw(DrawList& list, const Affine& toScreen) {
    if (!Gizmos::AreShown()) return;
    const TextureRegion& white = Sprite::White().region;
    const auto vertex = [&](Vector2 offset) {
        // Only the object's place is taken from `toScreen`. The offset goes through the camera
        // alone, so the radius is in world units and the object's own turn and scale do not change
        // the disc.
        return Vertex{toScreen.origin + Camera::Main()->WorldToScreen().Direction(offset),
                      white.At({0.5f, 0.5f}),
                      color,
                      {},
                      static_cast<float>(white.page)};
    };
    const auto rim = [&](int side) {
        // Each side spans 360 / 24 = 15 degrees; the last one ends at 360, where the first began,
        // and closes the disc.
        return vertex(Rotated({radius, 0}, 360.f * static_cast<float>(side) / kDiscSides));
    };
    for (int side = 0; side < kDiscSides; ++side)
        list.AddTriangle(*white.texture, vertex({}), rim(side), rim(side + 1));
}

void Gizmos::Show(bool shown) { Service<Gizmos>().shown_ = shown; }

bool Gizmos::AreShown() { return Service<Gizmos>().shown_; }

}  // namespace Orvane
