/*
 * Turns a table's text into lines, cells and typed values. SplitLines cuts the text, IsRowLine
 * tells rows from the rest, SplitCells cuts a row, and a ParseCell overload converts each cell for
 * its target. Lines and cells are views into the caller's text, which must outlive them, while
 * parsed strings are copies.
 */
#include "core/tables/text_cells.h"

#include <stdexcept>

#include "platform/base/format.h"
#include "platform/engine/text/utf8.h"

namespace Orvane {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

[[noreturn]] void Refuse(std::string_view cell, std::string_view wanted) {
    throw std::invalid_argument(Format("'{0}' is not {1}", cell, wanted));
}

template <class Number>
Number NumberOf(std::string_view cell, std::string_view wanted) {
    const std::optional<Number> number = ParseNumber<Number>(cell);
    if (!number) Refuse(cell, wanted);
    return *number;
}

}  // namespace

std::vector<std::string_view> SplitLines(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<std::string_view> lines;
    for (std::string_view piece : Split(text, '\n')) {
        // Dropping the CR before an LF keeps CR LF from yielding an extra empty line. The inner
        // split then handles lone CRs: "a\r\nb\rc" gives a, b and c.
        if (piece.ends_with('\r')) piece.remove_suffix(1);
        for (std::string_view line : Split(piece, '\r')) lines.push_back(line);
    }
    return lines;
}

bool IsRowLine(std::string_view line) { return !line.empty() && line.front() != '#'; }

std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> cells = Split(line, DataSplitSeparators);
    // Quotes come off only after the cut, so a tab between quotes still separates two cells.
    for (std::string_view& cell : cells) {
        while (cell.starts_with(DataTrimSeparators)) cell.remove_prefix(1);
        while (cell.ends_with(DataTrimSeparators)) cell.remove_suffix(1);
    }
    return cells;
}

void ParseCell(std::string_view cell, int& value) { value = NumberOf<int>(cell, "a whole number"); }

void ParseCell(std::string_view cell, float& value) { value = NumberOf<float>(cell, "a number"); }

void ParseCell(std::string_view cell, bool& value) {
    // Surrounding blanks and ASCII case are ignored, so TRUE passes, but 1 and yes are refused.
    std::string word(Trim(cell));
    for (char& letter : word)
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    if (word != "true" && word != "false") Refuse(cell, "True or False");
    value = word == "true";
}

void ParseCell(std::string_view cell, std::string& value) { value = WellFormedText(cell); }

void ParseCell(std::string_view cell, std::vector<int>& values) { values = ParseInt32Array(cell); }

std::vector<int> ParseInt32Array(std::string_view value) {
    std::vector<int> values;
    // One bad part throws out of the whole call, so the caller never receives a partial list.
    for (std::string_view part : Split(value, ',')) ParseCell(part, values.emplace_back());
    return values;
}

std::string WellFormedText(std::string_view bytes) {
    std::string text;
    for (std::size_t offset = 0; offset < bytes.size();) {
        const std::size_t start = offset;
        // NextCharacter moves offset past what it read, so start to offset spans exactly that
        // piece's bytes.
        const bool isBroken = NextCharacter(bytes, offset) == kReplacementCharacter;
        text += isBroken ? "\uFFFD" : bytes.substr(start, offset - start);
    }
    return text;
}

}  // namespace Orvane
