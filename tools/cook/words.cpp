/*
 * Checks that the word table parses and is complete, then writes it as an asset.
 */
#include "cook/kitchen.h"
#include "cook/steps.h"
#include "platform/base/format.h"
#include "platform/outside/word_table.h"

namespace Orvane::Cook {

void CookWords(const Kitchen& kitchen) {
    constexpr std::string_view kSource = "words/Words.txt";
    const std::string text = kitchen.Read(kSource);
    for (const auto& [id, word] : WordTable::Parse(text, kSource))
        if (word.english.empty() || word.chineseSimplified.empty())
            throw ContentError(Format("{0}: word {1} needs a text in each language", kSource, id));
    // Writes the text as it was read, not rebuilt from the parsed words.
    kitchen.Write(WordTable::kAsset, text);
}

}  // namespace Orvane::Cook
