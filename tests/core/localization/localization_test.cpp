/*
 * Covers the parsing of dictionaries, the component that puts a dictionary text on a label, and
 * the change of fonts between languages. Parse feeds JSON into the engine's Localization, with
 * English as the language in force, and the tests read the entries back by key. SwappedTo switches
 * the language, updates one label and returns the names of its font and material, so a whole swap
 * can be checked as one string.
 */
#include "platform/framework/localization.h"

#include "core/assets/asset_caches.h"
#include "core/game_entry.h"
#include "core/localization/json_locallization_helper.h"
#include "core/localization/localization_text.h"
#include "platform/engine/text/font.h"
#include "platform/widgets/label.h"
#include "support/engine_test.h"

namespace Orvane {
namespace {

class DictionaryTest : public Test::EngineTest {
protected:
    bool Parse(std::string_view json) { return JsonLocallizationHelper::ParseData(dictionary, json, {}); }

    Localization& dictionary = GameEntry::Localization();
};

TEST_F(DictionaryTest, TakesEveryEntryOfTheCurrentLanguageOnly) {
    // Both blocks marked "English" are read, which gives the two entries Yes and No. The
    // lower-case "english" is skipped like a foreign language, since the comparison heeds case.
    EXPECT_TRUE(Parse(R"([{"language": "ChineseSimplified", "dic": {"Yes": "是", "Other": "别"}},
                          {"language": "English", "dic": {"Yes": "Yes!"}},
                          {"language": "english", "dic": {"Case": "x"}},
                          {"language": "English", "dic": {"No": "No!"}}])"));
    EXPECT_EQ(dictionary.DictionaryCount(), 2);
    EXPECT_EQ(dictionary.GetString("Yes"), "Yes!");
    // An array without blocks is a valid dictionary that adds nothing.
    EXPECT_TRUE(Parse("[]"));
}

TEST_F(DictionaryTest, StopsAtARefusedKeyAndKeepsThePairsBeforeIt) {
    dictionary.AddRawString("Taken", "old");
    // Pairs are added in the order of the text, not of the alphabet: Z goes in, Taken is refused
    // because it exists, and A is never reached. The entry that was there first keeps its value.
    EXPECT_FALSE(Parse(R"([{"language": "English", "dic": {"Z": "z", "Taken": "new", "A": "a"}}])"));
    EXPECT_EQ(log.TakeWarnings("Can not add raw string with key 'Taken' which may be invalid or duplicate."), 1);
    EXPECT_TRUE(dictionary.HasRawString("Z"));
    EXPECT_FALSE(dictionary.HasRawString("A"));
    EXPECT_EQ(dictionary.GetString("Taken"), "old");
}

TEST_F(DictionaryTest, WarnsOfATextThatIsNoDictionary) {
    for (const char* json : {"", "[{", "{}", "[1]", R"([{"language": "English"}])",
                             R"([{"language": "English", "dic": {"A": "a", "B": []}}])"}) {
        EXPECT_FALSE(Parse(json)) << json;
        EXPECT_EQ(log.TakeWarnings("Can not parse dictionary data with exception '"), 1) << json;
    }
    // The last text has a good pair "A" ahead of the bad "B", and still nothing was added. A
    // malformed text is thus rejected as a whole, unlike one with a refused key, which keeps its
    // earlier pairs.
    EXPECT_EQ(dictionary.DictionaryCount(), 0);
}

TEST_F(DictionaryTest, LocalizeTextFillsItsLabelEachTimeItIsShown) {
    dictionary.AddRawString("Title", "Orvane");
    SceneObject& object = Make("{size: [100, 40], LocalizeText: {dictionaryKey: Title}, Label: {}}");
    Label& label = *object.Get<Label>();
    EXPECT_EQ(label.Text(), "Orvane");
    label.SetText("other");
    // Switching the object off and on shows it again, and the text set by hand gives way to the
    // dictionary's.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(label.Text(), "Orvane");
}

class FontSwapTest : public Test::EngineTest {
protected:
    FontSwapTest() {
        FontLoadManage::LoadDefaultFontAndMaterial();
        LocalizationText::SetLocalFontMap();
        // Stops after 100 frames, so fonts that never arrive lead to failed expectations and not
        // to an endless loop.
        for (int frame = 0; frame < 100 && !FontLoadManage::IsPreloadReady(); ++frame) RunFrames(1);
    }

    std::string SwappedTo(WordLanguage language) {
        // The language is kept in WordTable, outside the label, so it has to be set before the
        // update that reads it.
        WordTable::SetCurrentLanguage(language);
        LocalizationText::UpdateLocalTextUI(&label);
        return label.GetFont().name + "/" + label.FontMaterial().name;
    }

    Label& label = *Make("{size: [100, 40], Label: {}}").Get<Label>();
};

TEST_F(FontSwapTest, KeepsTheStyleFromLanguageToLanguage) {
    EXPECT_EQ(SwappedTo(WordLanguage::ChineseSimplified), "CangErYuMoW04-CN-Min SDF/CangErYuMoW04-CN-Min SDF dark-2");

    // Looks like a runtime copy of the "dark" material. With the suffix in its name and no font
    // set, the label must still be matched to the Chinese "dark" material.
    const Material copy{.name = "MontserratAlternates-Black-11 dark (Instance)"};
    label.SetFont(nullptr);
    label.SetFontMaterial(&copy);
    const std::string chinese = "CangErYuMoW04-CN-Min SDF/CangErYuMoW04-CN-Min SDF dark";
    EXPECT_EQ(SwappedTo(WordLanguage::ChineseSimplified), chinese);
    EXPECT_EQ(SwappedTo(WordLanguage{15}), chinese);
    // Coming back from Chinese yields the "dark" material again, so the style survives the round
    // trip.
    EXPECT_EQ(SwappedTo(WordLanguage::English), "MontserratAlternates-Black-11 SDF/MontserratAlternates-Black-11 dark");
}

TEST_F(FontSwapTest, ReportsAMissingLabelAndAnUnknownPair) {
    LocalizationText::UpdateLocalTextUI(nullptr);
    EXPECT_EQ(log.TakeErrors("missing"), 1);

    const Material odd{.name = "odd"};
    label.SetFontMaterial(&odd);
    // A font and material without an entry in the map leave the label as it was. The error names
    // the key that was looked up: font name, hyphen, material name.
    EXPECT_EQ(SwappedTo(WordLanguage::ChineseSimplified), "MontserratAlternates-Black-11 SDF/odd");
    EXPECT_EQ(log.TakeErrors("font key invalid. font_key:MontserratAlternates-Black-11 SDF-odd"), 1);
}

}  // namespace
}  // namespace Orvane
