#pragma once

#include <array>
#include <memory>

#include "platform/engine/render/renderer.h"
#include "platform/engine/render/sprite.h"

// Tools to put on an object while working on a scene. No shipped template carries them.
namespace Orvane {

class Camera;
class Image;
class LineRenderer;

// A fixed line from blue to red, to see that lines are drawn.
class DrawLine final : public Component {
public:
    Ref<LineRenderer> line;
    std::array<Vector3, 4> pos;
    float startTime = 0, curTime = 0;

private:
    void OnStart() override;
};

// A drawing pad: the pointer's strokes across the screen are drawn into an image's texture. The shipped sprites cannot
// be drawn on, so it does nothing until it has been given a texture of its own.
class DrawLines final : public Component {
public:
    Ref<Image> canvasImage;
    Color lineColor = kBlack;
    float lineWidth = 5;  // strokes are one pixel wide, whatever this says
    Vector2 lastMousePosition;
    bool isDrawing = false;

    // Gives the image a texture of one pixel, in `lineColor`.
    void start() { NewCanvas(1, 1, lineColor); }
    void NewCanvas(int width, int height, Color color);

    // A template may give `canvasSize`, in pixels, for a clear texture to draw on.
    void Read(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame(float seconds) override;
    void Stroke(Vector2 from, Vector2 to);

    Vector2 canvasSize_;
    std::unique_ptr<Texture> texture_;
    Sprite sprite_;
};

// Draws the grid of unit cells over the world, and outlines the cell under the pointer.
class MapGridDraw final : public Component {
public:
    const Material* lineMat = nullptr;
    Color lineColor{1, 1, 1, 0.5f};
    Color mouseOverColor{0, 1, 0, 1};

    // Cells are centred on whole coordinates; halves go away from zero.
    static Vector2 WorldPosToCellPos(Vector2 position);
    Vector2 GetMouseCellPos() const;
    // Outlines, in the world.
    void DrawSquare(DrawList& list, Vector2 center, Color color) const { DrawSquare(list, center, 1, 1, color); }
    void DrawSquare(DrawList& list, Vector2 center, float width, float height, Color color) const;

    void Read(Fields& fields) override;

private:
    void OnStart() override;
    void OnFrame(float) override { RequireMaterial(); }
    void RequireMaterial() const;
    void DrawGrid(DrawList& list) const;
    void DrawSegment(DrawList& list, Vector2 from, Vector2 to, Color color) const;

    Ref<Camera> _camera;
};

// Marks its object's place with a disc. Players never see it: it shows only once Gizmos::Show has been called.
class MarkerTool final : public Renderer {
public:
    float radius = 0.1f;
    Color color = kRed;

    MarkerTool() { sortingLayer = SortingLayer::Overlay; }

    void Read(Fields& fields) override;
    std::optional<Rect> LocalBounds() const override { return std::nullopt; }
    void Draw(DrawList& list, const Affine& toScreen) override;
};

// Whether the marks that are only for those who lay out scenes are drawn.
class Gizmos {
public:
    static void Show(bool shown);
    static bool AreShown();

private:
    bool shown_ = false;
};

// Has no fields and does nothing.
class NetUtility final : public Component {};

}  // namespace Orvane
