#pragma once

#include "platform/engine/rect_transform.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/canvas.h"

namespace Orvane {

class DrawList;
struct Material;
struct Shading;

// Something seen on a canvas. It is drawn before its object's children, and pointer events start at it.
class Graphic : public CanvasPart, public Tinted {
public:
    Color color;
    // Null for the plain look.
    const Material* material = nullptr;
    // False lets the pointer through to what lies behind.
    bool raycastTarget = true;

    RectTransform& Rectangle() const { return Object().EnsureRectangle(); }

    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }
    // The pointer filter: asked for screen points inside the rectangle; false lets the event through.
    virtual bool TakesPointerAt(Vector2 /*screenPoint*/) { return true; }
    // Adds itself to a list that is already set to screen space and to the state's clip. `state.toScreen` maps the
    // object's own space, and `Tint(state)` is the colour to draw in.
    virtual void Draw(DrawList& list, const CanvasState& state) = 0;

    Graphic* AsGraphic() final { return this; }
    void Read(Fields& fields) override;

protected:
    Color Tint(const CanvasState& state) const { return color.WithAlpha(color.a * state.alpha); }
    // The material's look, for sprites.
    Shading PictureShading() const;
};

}  // namespace Orvane
