/*
 * Looks up texts by number in different languages, and parses small tables written in place, good
 * and bad.
 */
#include "platform/outside/word_table.h"

#include "platform/base/data_node.h"
#include "support/engine_test.h"

namespace Orvane::Test {
namespace {

using WordTableTest = EngineTest;

TEST_F(WordTableTest, TextsFollowTheLanguageAndFallBackToEnglish) {
    constexpr int kSettingsTitle = 453;
    EXPECT_EQ(WordTable::GetText(kSettingsTitle), "Settings");
    WordTable::SetCurrentLanguage(WordLanguage::ChineseSimplified);
    EXPECT_EQ(WordTable::GetText(kSettingsTitle), "设置");
    // A language without texts of its own gets the English ones.
    WordTable::SetCurrentLanguage(static_cast<WordLanguage>(22));
    EXPECT_EQ(WordTable::GetText(kSettingsTitle), "Settings");
    EXPECT_EQ(WordTable::GetText(-5), "");
    EXPECT_EQ(log.TakeWarnings("no word -5"), 1);
}

TEST_F(WordTableTest, EveryWordThatAFormReadsIsThere) {
    for (int id : {30, 31, 32, 33, 34, 129, 130, 131, 453, 454, 455, 456, 457, 458})
        EXPECT_NE(WordTable::GetText(id), "") << id;
}

TEST(WordTableParsing, ReadsLineBreaksAndRefusesBadLinesAndACutFile) {
    EXPECT_EQ(WordTable::Parse("# note\n\n1\ta\\nb\tc\r\n", "file").At(1).english, "a\nb");
    // Refused are a line with a column too few, a number that is no number, a number used twice,
    // and a last line without a line break, which counts as cut off.
    for (const char* text : {"1\tonly English\n", "one\ta\tb\n", "1\ta\tb\n1\tc\td\n", "1\ta\tb\n2\ta\tb"})
        EXPECT_THROW(WordTable::Parse(text, "file"), ContentError) << text;
}

}  // namespace
}  // namespace Orvane::Test
