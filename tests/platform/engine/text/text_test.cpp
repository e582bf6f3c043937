/*
 * Drives text from marked-up source to what a player sees: the characters shown, wrapped lines,
 * glyphs, the fitted size and places inside a box. Most tests set up one WorldText, new for each
 * test, and ask it for results. Wrapping is checked on a TextLayout directly, and two tests also
 * walk the characters with a MarkupReader.
 */
#include <gtest/gtest.h>

#include "platform/base/data_node.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/text/font.h"
#include "platform/engine/text/font_file.h"
#include "platform/engine/text/markup.h"
#include "platform/engine/text/world_text.h"
#include "support/engine_test.h"

namespace Orvane {
namespace {

class TextTest : public Test::EngineTest {
protected:
    // The sizes and heights expected below, such as 10, 5 and 24, rest on this size.
    TextTest() { text.SetFontSize(10); }

    // The lines of `content`, joined by "|", in a width that just holds `room`.
    static std::string Wrapped(std::string_view content, std::string_view room) {
        TextLayout layout;
        layout.Shape(room, Font::Default(), true);
        layout.Wrap(1000);
        // Shaped in a width of 1000, `room` stays on one line, so this is its natural width. The
        // small excess keeps rounding from wrapping a line that just fits.
        const float width = layout.Width() + 0.05f;
        layout.Shape(content, Font::Default(), true);
        layout.Wrap(width);

        std::string lines;
        for (const TextLayout::Line& line : layout.Lines()) {
            // Cells are copied back by their offset in `content`: one byte for ASCII and three for
            // the rest. That suits the Chinese characters used here, but a test with two-byte or
            // four-byte characters would need more cases.
            for (const TextLayout::Cell& cell : layout.CellsOf(line))
                lines += content.substr(cell.offset, cell.character < 0x80 ? 1 : 3);
            lines += '|';
        }
        return lines;
    }

    WorldText& text = SceneObject::Create("text").Add<WorldText>();
};

TEST_F(TextTest, ObeysItsOwnTagsAndShowsAnythingElse) {
    // A closing tag with nothing to close still vanishes, while an unknown tag or a malformed
    // colour is shown letter by letter. In "<color=red>> 0" the first ">" ends the tag and the
    // second is text.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=#f9ff47>1.5</color>s", "1.5s"},
        {"<link=\"https://a/b\">terms</link></color>", "terms"},
        {"1 < 2 <color=red>> 0", "1 < 2 > 0"},
        {"<b>x<color=#12>y<color=#-12345><", "<b>x<color=#12>y<color=#-12345><"}};
    for (const auto& [marked, shown] : cases) {
        text.SetText(marked);
        EXPECT_EQ(text.PlainText(), shown);
    }
}

TEST_F(TextTest, APlayersTextShowsAsTypedAndLeavesTheTagsAroundItAlone) {
    // The name would close the colour around it and open one of its own if it were not escaped.
    const std::string name = "</color><lt><color=red";
    text.SetText("<color=#00f>" + EscapeMarkup(name) + "</color>>");
    EXPECT_EQ(text.PlainText(), name + ">");
    for (MarkupReader reader(text.Text(), true); reader.Next();) {
        // Only the final ">" stands after the real closing tag and so has no colour; the
        // characters of the name must all keep the blue of #00f.
        const bool last = reader.Offset() + 1 == text.Text().size();
        EXPECT_EQ(reader.TagColor(), last ? std::nullopt : std::optional(Color::FromHex(0x0000ff)));
    }

    text.SetLiteral(true);
    text.SetText(name);
    EXPECT_EQ(text.PlainText(), name);
}

TEST_F(TextTest, BrokenBytesBecomeReplacementCharactersAndSwallowNothing) {
    // In turn: a three-byte character cut short by an "a", which must survive; "<" in an overlong
    // form, which must not open a tag; an encoded surrogate; and a whole emoji between two stray
    // bytes. The first literal is split because "a" would otherwise be read as another digit of
    // \xB8.
    const std::pair<const char*, std::u32string> cases[] = {{"\xE4\xB8"
                                                             "a",
                                                             U"\uFFFD\uFFFDa"},
                                                            {"\xC0\xBC", U"\uFFFD\uFFFD"},
                                                            {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
                                                            {"\xFF\xF0\x9F\x98\x80\xF0", U"\uFFFD\U0001F600\uFFFD"}};
    for (const auto& [bytes, expected] : cases) {
        std::u32string read;
        for (MarkupReader reader(bytes, true); reader.Next();) read += reader.Character();
        EXPECT_EQ(read, expected);
        text.SetText(bytes);
        EXPECT_GT(text.PreferredTextSize().x, 0);
    }
}

TEST_F(TextTest, WrapsAtWordsAndBetweenChineseCharacters) {
    // The two spaces at the break vanish, but the empty line between the newlines is kept.
    EXPECT_EQ(Wrapped("one two  one\n\ntwo", "one two"), "one two|one||two|");
    // A tag inside a word is no place to break, so the four letters around it move down together.
    EXPECT_EQ(Wrapped("oo <color=red>oo</color>oo", "ooooo"), "oo|oooo|");
    // A word wider than the line is cut between its letters.
    EXPECT_EQ(Wrapped("ooooo", "oo"), "oo|oo|o|");
    // The full-width comma may not begin a line, so 六 goes down with it and the second line holds
    // two characters where three would fit.
    EXPECT_EQ(Wrapped("一二三四五六，七", "一二三"), "一二三|四五|六，七|");
    EXPECT_EQ(Wrapped("", "o"), "|");
}

TEST_F(TextTest, ACharacterThatWasNotBakedComesFromTheFallbackFace) {
    const Glyph &latin = Font::Default().GlyphOf('A'), &rare = Font::Default().GlyphOf(U'龘');
    EXPECT_NE(rare.file, latin.file);
    // Index 0 is a font's glyph for missing characters, so this shows that the fallback face
    // really has the character.
    EXPECT_NE(rare.index, 0u);
    EXPECT_EQ(rare.region.texture, latin.region.texture);
    EXPECT_THROW(UnpackGlyphs(PackGlyphs({{'A', {0, 0, 2, 2, 1, "abc"}}}), "broken"), ContentError);
}

TEST_F(TextTest, ShrinksOnlyWhenItDoesNotFit) {
    text.SetText("A fairly long name");
    const Vector2 full = text.PreferredTextSize();
    EXPECT_EQ(text.FittedFontSize({0, 0, full.x, 5}), 10);
    // However narrow the box, the size stops at half of the 10 that was set.
    EXPECT_EQ(text.FittedFontSize({0, 0, 1, 5}), 5);
    // The tolerance allows 0.679 to 0.701 of the full width: the shrunk text must fit the 0.7 it
    // is given and also nearly fill it.
    EXPECT_NEAR(text.TextBounds({0, 0, full.x * 0.7f, 5}).width, full.x * 0.69f, full.x * 0.011f);
    // What a player typed may shrink further.
    text.SetLiteral(true);
    EXPECT_EQ(text.FittedFontSize({0, 0, 1, 5}), 2.5f);
    // This width needs a size of about 3, which lies below the floor of 5 for marked text but
    // above the 2.5 for literal text.
    EXPECT_LE(text.TextBounds({0, 0, full.x * 0.3f, 5}).width, full.x * 0.3f);
    text.SetLiteral(false);

    text.SetWrap(true);
    const Rect box{0, 0, full.x * 0.7f, 24};
    // Wrapped at this width the text is exactly as high as the box, so it keeps its size; the box
    // of height 20 below forces it to shrink.
    EXPECT_EQ(text.PreferredTextSize(box.width).y, 24);
    EXPECT_EQ(text.FittedFontSize(box), 10);
    EXPECT_LE(text.TextBounds({0, 0, box.width, 20}).height, 20.1f);
}

TEST_F(TextTest, FindsTheLinkAndTheCaretWhereAlignmentPutsThem) {
    const Rect box{0, 0, 200, 100};
    // The text is set against the right and top edges, with y growing upwards: the first line is
    // centred at about 94 and the second at 82.
    text.SetAlignment({1, 1});
    text.SetText("first\nsee <link=\"terms\">this</link>");
    EXPECT_EQ(text.LinkAt(box, {195, 82}), "terms");
    EXPECT_EQ(text.LinkAt(box, {195, 94}), std::nullopt);
    // Caret positions count in the marked text, tags included: 7 lies after the "s" of "see", on
    // the link's line but outside the link.
    EXPECT_EQ(text.LinkAt(box, text.CaretAt(box, 7)), std::nullopt);
    EXPECT_NEAR(Distance(text.CaretAt(box, text.Text().size()), {200, 82}), 0, 1e-3);
}

}  // namespace
}  // namespace Orvane
