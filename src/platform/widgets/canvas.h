#pragma once

#include "platform/engine/component.h"
#include "platform/engine/tinted.h"

namespace Orvane {

class Graphic;

// How the objects above a graphic have it drawn and hit.
struct CanvasState {
    Affine toScreen;
    Rect clip;  // in screen pixels
    float alpha = 1;
    int sortingOrder = 0;
    bool takesPointer = true;
};

// A component that has a say in how its object, and all below it, appear on a canvas.
class CanvasPart : public Component {
public:
    // False hides them.
    virtual bool Affect(CanvasState& /*state*/) const { return true; }
    virtual Graphic* AsGraphic() { return nullptr; }
};

// Shows the graphics below it over the world, in the order of the tree, and lets the pointer reach them. The outermost
// canvas covers the screen, so that a world position on it is a screen pixel.
class Canvas final : public CanvasPart {
public:
    // Takes a nested canvas out of the tree's order, and out of the clipping above it.
    bool overrideSorting = false;
    // Higher is in front.
    int sortingOrder = 0;

    bool IsOutermost() const;
    // Only the outermost does anything; done each frame before the pointer is read.
    void CoverScreen();

    bool Affect(CanvasState& state) const override;
    void Read(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    int place_ = -1;
};

// Beside the outermost canvas: scales it so that screens are laid out in the same units on every display.
class CanvasScaler final : public Component {
public:
    Vector2 referenceResolution{750, 1560};
    // 0 keeps the reference width, 1 the reference height.
    float matchWidthOrHeight = 0;

    float UnitsPerPixel() const;
    // The screen in canvas units.
    Vector2 CanvasSize() const;

    void Read(Fields& fields) override;

private:
    void OnEnable() override;
};

// Fades its object and all below it as one, or keeps the pointer from them.
class CanvasGroup final : public CanvasPart, public Tinted {
public:
    float alpha = 1;
    // False leaves the controls below in the pointer's way, but deaf.
    bool interactable = true;
    // False lets the pointer through.
    bool blocksRaycasts = true;

    Color GetColor() const override { return kWhite.WithAlpha(alpha); }
    void SetColor(Color color) override { alpha = color.a; }
    bool Affect(CanvasState& state) const override;
    void Read(Fields& fields) override;
};

// Cuts off, for the eye and for the pointer, whatever of its object and those below lies outside its rectangle.
class RectClip : public CanvasPart {
public:
    bool Affect(CanvasState& state) const override;
};

}  // namespace Orvane
