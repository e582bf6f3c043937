#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/render/texture.h"

namespace Orvane {

struct DataNode;
class FontFile;
struct Material;

// A character ready to draw. Lengths are in ems, from the pen on the baseline.
struct Glyph {
    TextureRegion region;  // without a texture for a blank
    Rect quad;
    float advance = 0;
    const FontFile* file = nullptr;
    unsigned index = 0;
};

// A list of typefaces: each character comes from the first that has it. See docs/content/text.md.
class Font {
public:
    // The file's, without folder or extension.
    std::string name;

    static std::unique_ptr<Font> Load(const std::string& path);
    static const Font& Default();

    // The first face's mark for a missing character when none has it.
    const Glyph& GlyphOf(char32_t character) const;

private:
    const Glyph& Search(char32_t character) const;

    std::vector<std::string> faces_;  // each is loaded when a character first needs it
    mutable std::unordered_map<char32_t, const Glyph*> found_;
};

// In a template: its name.
void Parse(const DataNode& node, const Font*& font);

// The material of the default text style, and of the style that a template names.
const Material& DefaultTextStyle();
const Material& ParseTextStyle(const DataNode& name);

}  // namespace Orvane
