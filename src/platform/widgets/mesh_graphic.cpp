/*
 * Draws a graphic from triangles built in its rectangle's own space. Mesh keeps them between
 * frames and calls OnPopulateMesh again when the graphic is dirty or its rectangle or colour has
 * changed; Draw takes the points to the screen.
 */
#include "platform/widgets/mesh_graphic.h"

#include "platform/engine/render/draw_list.h"
#include "platform/engine/render/sprite.h"

namespace Orvane {

void CanvasMesh::Clear() {
    vertices.clear();
    triangles.clear();
}

const CanvasMesh& MeshGraphic::Mesh() {
    const Rect rect = Rectangle().LocalRect();
    if (dirty_ || rect != builtRect_ || color != builtColor_) {
        // Cleared before building, so that a mark made during OnPopulateMesh lasts and causes
        // another build.
        dirty_ = false;
        builtRect_ = rect;
        builtColor_ = color;
        mesh_.Clear();
        OnPopulateMesh(mesh_);
    }
    return mesh_;
}

void MeshGraphic::OnPopulateMesh(CanvasMesh& mesh) {
    const Vector2 min = Rectangle().LocalRect().Min(), max = Rectangle().LocalRect().Max();
    // Lower left, upper left, upper right, lower right; the two triangles share the diagonal from
    // 0 to 2.
    for (const Vector2 corner : {min, {min.x, max.y}, max, {max.x, min.y}}) mesh.AddVertex(corner, color);
    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(2, 3, 0);
}

void MeshGraphic::Draw(DrawList& list, const CanvasState& state) {
    const CanvasMesh& mesh = Mesh();
    const TextureRegion& white = Sprite::White().region;
    const auto vertex = [&](int index) {
        const CanvasMesh::Point& point = mesh.vertices.at(index);
        // The canvas's alpha is applied here and not in the mesh, so fading a canvas needs no
        // rebuild.
        return Vertex{state.toScreen.Point(point.position), white.uv.Centre(),
                      point.color.WithAlpha(point.color.a * state.alpha), PictureShading(),
                      static_cast<float>(white.page)};
    };
    for (const auto& corners : mesh.triangles)
        list.AddTriangle(*white.texture, vertex(corners[0]), vertex(corners[1]), vertex(corners[2]));
}

}  // namespace Orvane
