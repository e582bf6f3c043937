#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/outside/word_table.h"

namespace Orvane {

class Label;

// Gives a label the font and material that its style has in the word table's current language.
class LocalizationText {
public:
    // A group is one style: plain, dark, outlined or dungeon.
    struct LocalFont {
        std::string_view fontName, MaterialName;
        int Group;
        std::vector<WordLanguage> language;
    };
    static const std::vector<LocalFont> localFontList;

    // Once, at preload.
    static void SetLocalFontMap();
    // The font cache must be ready. A language without fonts of its own leaves the label as it is.
    static void UpdateLocalTextUI(Label* label);

private:
    using GroupMap = std::map<WordLanguage, const LocalFont*>;

    std::map<int, GroupMap> groups_;
    std::map<std::string, const GroupMap*> localFontMap;  // by "font-material"
};

}  // namespace Orvane
