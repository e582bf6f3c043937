#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/render/material.h"
#include "platform/engine/text/text_layout.h"

namespace Orvane {

class Fields;

// A text with its look, set in a box: what a Label and a WorldText have in common. It is laid out again only when
// something has changed. A side of the box that has no length sets no limit. Tags are described in markup.h.
class TextBlock {
public:
    explicit TextBlock(float size);
    TextBlock(const TextBlock&) = delete;

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    // What it shows: the text less its tags.
    std::string PlainText() const;
    // A literal text obeys no tags: for what a player has typed.
    bool IsLiteral() const { return literal_; }
    void SetLiteral(bool literal) { Change(literal_, literal); }

    // The height of an em, in the object's own units.
    float FontSize() const { return size_; }
    void SetFontSize(float size) { Change(size_, size); }
    // Where it sits in the box, as fractions from the lower left corner.
    void SetAlignment(Vector2 alignment) { Restyle(alignment_, alignment); }
    void SetWrap(bool wrap) { Change(wrap_, wrap); }
    // Whether it gets smaller, down to half its size (a literal one to a quarter), rather than leave the box.
    void SetShrink(bool shrink) { Change(shrink_, shrink); }

    // Null stands for the default, in both setters.
    const Font& GetFont() const;
    void SetFont(const Font* font) { Change(font_, font); }
    const Material& FontMaterial() const;
    void SetFontMaterial(const Material* material) { Restyle(material_, material); }
    // For this text only, whatever its material.
    Color OutlineColor() const { return outlineColor_.value_or(FontMaterial().outlineColor); }
    void SetOutlineColor(Color color) { Restyle(outlineColor_, std::optional{color}); }

    // Changes with every setting, and no two texts have the same at once: the same revision in the same box, map and
    // colour draws the same, as long as the material's values stay as they are too.
    std::uint64_t Revision() const { return revision_; }

    // The box it needs at its full size; when it wraps, within `width` if that is above 0.
    Vector2 PreferredTextSize(float width = 0) const;
    // What it covers in that box, and the size it has shrunk to there.
    Rect TextBounds(const Rect& box) const;
    float FittedFontSize(const Rect& box) const;
    // The id of the link at a point of the box's space.
    std::optional<std::string> LinkAt(const Rect& box, Vector2 point) const;
    // The left edge of the character at a byte offset, halfway up its line; past the last one, the end of the text.
    Vector2 CaretAt(const Rect& box, std::size_t offset) const;

    void ReadText(Fields& fields);
    // The alpha of `color` fades colour tags too.
    void DrawText(DrawList& list, const Affine& toScreen, const Rect& box, Color color) const;

protected:
    ~TextBlock() = default;

private:
    template <class T>
    void Change(T& setting, T value) {
        if (setting == value) return;
        setting = value;
        Invalidate();
    }
    // For what does not move the glyphs.
    template <class T>
    void Restyle(T& setting, T value) {
        if (setting == value) return;
        setting = value;
        Revise();
    }
    void Invalidate();
    void Revise();
    void WrapWithin(float width, float size) const;
    void Fit(Vector2 box) const;
    bool Overflows(Vector2 box) const;
    Vector2 Extent(float size) const;
    template <class Visit>
    void ForEachLine(const Rect& box, Visit visit) const;
    template <class Visit>
    void ForEachCell(const Rect& box, Visit visit) const;

    std::string text_;
    float size_, lineHeight_ = 1.2f;
    Vector2 alignment_{0.5f, 0.5f};
    bool literal_ = false, wrap_ = false, shrink_ = true;
    const Font* font_ = nullptr;
    const Material* material_ = nullptr;
    std::optional<Color> outlineColor_;
    std::uint64_t revision_ = 0;

    mutable TextLayout layout_;
    mutable bool shaped_ = false;
    mutable std::optional<Vector2> fittedBox_;
    mutable float fittedSize_ = 0;
};

}  // namespace Orvane
