#pragma once

#include <array>
#include <vector>

#include "platform/widgets/graphic.h"

namespace Orvane {

// Plain coloured triangles in a graphic's own space.
struct CanvasMesh {
    struct Point {
        Vector2 position;
        Color color;
    };

    std::vector<Point> vertices;
    std::vector<std::array<int, 3>> triangles;

    void Clear();
    void AddVertex(Vector2 position, Color color) { vertices.push_back({position, color}); }
    void AddTriangle(int a, int b, int c) { triangles.push_back({a, b, c}); }
};

// A graphic that builds its own shape, again whenever it is marked dirty or its colour or rectangle changes.
class MeshGraphic : public Graphic {
public:
    void SetDirty() { dirty_ = true; }
    const CanvasMesh& Mesh();

    void Draw(DrawList& list, const CanvasState& state) override;

protected:
    // Fills an empty mesh; as it stands, with the rectangle.
    virtual void OnPopulateMesh(CanvasMesh& mesh);

private:
    CanvasMesh mesh_;
    Rect builtRect_;
    Color builtColor_;
    bool dirty_ = true;
};

}  // namespace Orvane
