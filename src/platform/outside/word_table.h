#pragma once

#include <string>
#include <string_view>

#include "platform/base/ordered_map.h"

namespace Orvane {

// The numbers are what the settings store. Any other number is a language without texts of its own.
enum class WordLanguage { English = 10, ChineseSimplified = 40 };

// The localization service: holds the current language, English at first, and gives texts by word id.
class WordTable {
public:
    static constexpr std::string_view kAsset = "Localization/Words.txt";

    static WordLanguage CurrentLanguage();
    static void SetCurrentLanguage(WordLanguage language);
    // Reads the words from the assets once; throws a ContentError that names the file when they cannot be had.
    static void Load();
    // In the current language, or in English where that has none. An unknown id warns and gives an empty text.
    static const std::string& GetText(int wordId);

    struct Word {
        std::string english, chineseSimplified;
    };
    // Reads lines of id, English and Chinese, the last with its line break too. Throws a ContentError that names
    // `file` and the line.
    static OrderedMap<int, Word> Parse(std::string_view text, std::string_view file);

private:
    WordLanguage language_ = WordLanguage::English;
    OrderedMap<int, Word> words_;  // read at launch, or at first use
};

}  // namespace Orvane
