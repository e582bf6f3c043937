/*
 * Gives texts by word id from one shared table that also holds the current language. GetText calls
 * Load itself, and Load returns at once when words are there, so the asset is parsed at first use
 * or earlier. Each word keeps both texts, so a change of language takes effect without reading
 * again.
 */
#include "platform/outside/word_table.h"

#include "platform/base/log.h"
#include "platform/base/service.h"
#include "platform/engine/assets.h"

namespace Orvane {

WordLanguage WordTable::CurrentLanguage() { return Service<WordTable>().language_; }

void WordTable::SetCurrentLanguage(WordLanguage language) { Service<WordTable>().language_ = language; }

void WordTable::Load() {
    WordTable& table = Service<WordTable>();
    if (!table.words_.IsEmpty()) return;
    const std::string path = std::string(Assets::kRoot).append(kAsset);
    table.words_ = Parse(Assets::ReadBytes(path), path);
}

const std::string& WordTable::GetText(int wordId) {
    // Static, because a reference to it is returned.
    static const std::string kNoText;
    Load();
    const WordTable& table = Service<WordTable>();
    const Word* word = table.words_.Find(wordId);
    if (!word) {
        Log::Warning("There is no word {0}.", wordId);
        return kNoText;
    }
    const bool inChinese = table.language_ == WordLanguage::ChineseSimplified && !word->chineseSimplified.empty();
    return inChinese ? word->chineseSimplified : word->english;
}

OrderedMap<int, WordTable::Word> WordTable::Parse(std::string_view text, std::string_view file) {
    OrderedMap<int, Word> words;
    // An empty text passes this test and gives an empty table.
    if (!text.empty() && !text.ends_with('\n'))
        throw ContentError(Format("{0}: the last line has no end, so the file was cut short", file));
    int lineNumber = 0;
    for (std::string_view line : Split(text, '\n')) {
        ++lineNumber;
        // Skipped lines have been counted already, so the number in an error matches the file.
        if (Trim(line).empty() || line.front() == '#') continue;
        const auto fail = [&](std::string_view reason) {
            throw ContentError(Format("{0}:{1}: {2}", file, lineNumber, reason));
        };
        const std::vector<std::string_view> cells = Split(line, '\t');
        if (cells.size() != 3) fail("a word has three cells: id, English and Chinese");
        const std::optional<int> id = ParseNumber<int>(cells[0]);
        if (!id) fail("the id is not a whole number");
        if (words.Contains(*id)) fail("the id is used twice");
        // A backslash followed by n in a cell becomes a line break. An empty Chinese text is
        // accepted, and GetText then falls back to English.
        words.Set(*id, {ReplaceAll(Trim(cells[1]), "\\n", "\n"), ReplaceAll(Trim(cells[2]), "\\n", "\n")});
    }
    return words;
}

}  // namespace Orvane
