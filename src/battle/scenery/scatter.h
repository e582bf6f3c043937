#pragma once

#include <cstdint>
#include <vector>

#include "battle/scenery/landscape.h"

namespace Orvane {

class RandomStream;
class Template;
struct Sprite;

// An ellipse around its object that a Scatter can keep off.
class Clearing final : public Component {
public:
    Vector2 size{1, 1};

    bool Contains(Vector2 point) const;
    void Read(Fields& fields) override;
};

// Strews sprites or templates over its object's rectangle, the same way every time. The fields are described in
// docs/content/maps.md. Sprites that lie on the ground are no objects: it draws those that are in sight itself.
class Scatter final : public Landscape {
public:
    std::vector<const Sprite*> sprites;
    std::vector<const Template*> templates;
    std::vector<Color> colors{kWhite};
    Vector2 scale{0.85f, 1.15f};
    bool standing = false;

    int seed = 0;
    float spacing = 2, jitter = 0.8f, chance = 1;
    int clump = 1;
    float spread = 0.5f;
    float rim = 0;
    bool avoidClearings = false;
    std::vector<Landscape*> avoid;
    float margin = 0.4f;

    bool Covers(Vector2 point, float within) const override;
    void Read(Fields& fields) override;
    std::optional<Rect> LocalBounds() const override;
    void Draw(DrawList& list, const Affine& toScreen) override;

private:
    struct Piece {
        const Sprite* sprite;
        Affine place;
        Color32 color;
    };

    // Not at creation: the layers to avoid must have been laid, and the start markers put down.
    void OnStart() override;
    std::vector<const Clearing*> FindClearings() const;
    bool IsFree(Vector2 point, const Rect& area, const std::vector<const Clearing*>& clearings) const;
    void Place(Vector2 point, RandomStream& random);

    // Which of the strips across the area holds a position; beyond the area, the nearest.
    int StripAt(float x) const;

    std::vector<Piece> pieces_;  // from the top of the map down
    float reach_ = 0;            // the farthest that any of them shows from its position
    // The pieces by where they stand across the area, each strip in the order of pieces_, so that a frame looks only
    // at the strips in sight rather than at the whole width of the map.
    std::vector<std::vector<int>> strips_;
    float stripsLeft_ = 0, stripWidth_ = 1;
    std::vector<int> inSight_;
};

}  // namespace Orvane
