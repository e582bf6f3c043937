#pragma once

#include "platform/engine/render/renderer.h"

namespace Orvane {

class RectTransform;
struct Sprite;

// Draws something of the poison, all round the ground that the clouds leave free. The four are drawn as one, so that
// nothing is missing or doubled at the corners. It takes the map to be centred on the origin, as the battle does.
class PoisonRenderer : public Renderer {
public:
    const Sprite* sprite = nullptr;

    void Read(Fields& fields) override;
    std::optional<Rect> LocalBounds() const override { return std::nullopt; }

protected:
    // Half the width and height of the free ground.
    Vector2 Border() const;
    void DrawSprite(DrawList& list, const Affine& toScreen, Vector2 position, float size, float degrees,
                    float alpha = 1) const;

private:
    RectTransform *upClouds_ = nullptr, *rightClouds_ = nullptr;
};

// A row of rolling puffs, whose fronts are on the border.
class PoisonBillows final : public PoisonRenderer {
public:
    float diameter = 1;

    void Read(Fields& fields) override;
    void Draw(DrawList& list, const Affine& toScreen) override;

private:
    void DrawSide(DrawList& list, const Affine& toScreen, Vector2 outward, Vector2 half) const;
};

// A haze over everything beyond the border, through which units still show, and copies of the sprite rising in it.
class PoisonHaze final : public PoisonRenderer {
public:
    Color color;

    void Read(Fields& fields) override;
    void Draw(DrawList& list, const Affine& toScreen) override;

private:
    void DrawFumes(DrawList& list, const Affine& toScreen, const Rect& seen, const Rect& clear) const;
};

}  // namespace Orvane
