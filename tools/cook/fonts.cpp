/*
 * Turns the font catalogue of the content folder into assets: a copy of each face's font file and
 * licence, its glyph pictures, and descriptions of faces and fonts. CookFonts checks the
 * catalogue's names first, then gathers one set of characters with which all the faces are baked.
 * Faces are cooked in parallel and share that set read-only; the fonts follow one after another.
 */
#include <set>

#include "cook/kitchen.h"
#include "cook/steps.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/engine/text/font_file.h"
#include "platform/engine/text/utf8.h"

namespace Orvane::Cook {
namespace {

constexpr char32_t kLastOfLatin1 = 0xFF;

std::string FontAsset(std::string_view name, std::string_view extension) {
    return Format("Res/Fonts/{0}{1}", name, extension);
}

std::set<char32_t> KnownCharacters(const Kitchen& kitchen) {
    std::set<char32_t> characters;
    // The characters from the space to 0xFF are in whatever the content says; those that a face
    // cannot draw drop out in Bake.
    for (char32_t character = ' '; character <= kLastOfLatin1; ++character) characters.insert(character);
    for (const char* folder : {"words", "tables"})
        for (const std::string& source : kitchen.Sources(folder, "")) {
            const std::string text = kitchen.Read(source);
            // The loop has no step of its own: NextCharacter has to move `offset` on.
            for (std::size_t offset = 0; offset < text.size();) characters.insert(NextCharacter(text, offset));
        }
    return characters;
}

// The path is used as it stands, not below the content folder as in Kitchen::Read. Failing through
// the node lets the error point at the catalogue entry.
std::string ReadInstalled(const DataNode& path) {
    std::optional<std::string> bytes = ReadFile(path.Text());
    if (!bytes) path.Fail(Format("cannot read {0}; scripts/setup installs it", path.Text()));
    return std::move(*bytes);
}

BakedGlyphs Bake(const FontFile& file, const std::set<char32_t>& characters) {
    BakedGlyphs glyphs;
    // Index 0 stands for a glyph that the font lacks, so such a character gets no entry.
    for (const char32_t character : characters)
        if (const unsigned index = file.IndexOf(character)) glyphs[character] = file.Draw(index);
    return glyphs;
}

void CookFace(const Kitchen& kitchen, const DataNode& face, const std::set<char32_t>& characters) {
    face.AllowOnly({"file", "licence", "thicken"});
    const std::string& installed = face.At("file").Text();
    // "a/b/X.ttf" gives "X.ttf". Without a slash, npos + 1 wraps to 0 and the whole text is the
    // name.
    const std::string fileName = installed.substr(installed.rfind('/') + 1);
    const std::string bytes = ReadInstalled(face.At("file"));
    kitchen.Write(FontAsset(fileName, ""), bytes);
    kitchen.Write(FontAsset(fileName, ".licence.txt"), ReadInstalled(face.At("licence")));

    // The cooked face names the copy beside it, since the installed path means nothing outside
    // this machine.
    DataNode cooked = face;
    cooked.Set("file", DataNode::OfText(fileName));
    kitchen.Write(FontAsset(face.key, ".face"), cooked.ToBytes());

    const float thicken = face.Get("thicken", 0.f);
    // Whatever shapes the glyphs goes into this text, so that a new spread or one new character in
    // a table bakes them again. The set is sorted, so equal sets give equal text.
    std::string inputs = Format("{0} {1} {2}", kGlyphPixelsPerEm, kGlyphSpread, thicken);
    for (const char32_t character : characters) inputs += Format(" {0}", unsigned{character});
    const std::string glyphs = FontAsset(fileName, ".glyphs");
    // The font is opened inside the lambda, so a face that is up to date costs no parsing.
    kitchen.IfChanged(kitchen.AssetPath(glyphs), inputs + bytes,
                      [&] { kitchen.Write(glyphs, PackGlyphs(Bake(FontFile(installed, thicken), characters))); });
}

void CookFont(const Kitchen& kitchen, const DataNode& font, const DataNode& faces) {
    if (font.List().empty()) font.Fail("a font needs a face");
    for (const DataNode& face : font.List())
        if (!faces.Find(face.Text())) face.Fail(Format("there is no face '{0}'", face.Text()));
    DataNode cooked = DataNode::Of(DataNode::Kind::Map);
    cooked.Set("name", DataNode::OfText(font.key));
    cooked.Set("faces", font);
    kitchen.Write(FontAsset(font.key, ".asset"), cooked.ToBytes());
}

// Runs before anything is written. A style is looked up among the material sources, not the cooked
// materials, so it does not matter whether CookMaterials has run.
void CheckNames(const Kitchen& kitchen, const DataNode& catalogue) {
    for (const DataNode& style : catalogue.At("styles").Map())
        if (!FileExists(kitchen.SourcePath(Format("materials/Fonts/{0}.yaml", style.Text()))))
            style.Fail(Format("there is no material 'Fonts/{0}'", style.Text()));
    const DataNode& defaults = catalogue.At("default");
    if (!catalogue.At("fonts").Find(defaults.At("font").Text())) defaults.Fail("there is no such font");
    if (!catalogue.At("styles").Find(defaults.At("style").Text())) defaults.Fail("there is no such style");
}

}  // namespace

void CookFonts(const Kitchen& kitchen) {
    const std::string source = "fonts/fonts.yaml";
    // Content without a catalogue simply has no fonts; that is no error.
    if (!FileExists(kitchen.SourcePath(source))) return;
    const DataNode catalogue = kitchen.ReadYaml(source);
    catalogue.AllowOnly({"faces", "fonts", "styles", "default"});
    CheckNames(kitchen, catalogue);

    const DataNode& faces = catalogue.At("faces");
    const std::set<char32_t> characters = KnownCharacters(kitchen);
    ParallelFor(faces.Map().size(), [&](std::size_t i) { CookFace(kitchen, faces.Map()[i], characters); });
    for (const DataNode& font : catalogue.At("fonts").Map()) CookFont(kitchen, font, faces);
    kitchen.Write(FontAsset("fonts", ".catalogue"), catalogue.ToBytes());
}

}  // namespace Orvane::Cook
