#include "data/tables/cell_values.h"

#include <stdexcept>

#include "platform/base/log.h"

namespace Orvane::Cell {
namespace {

template <class Parse>
auto Each(std::string_view text, char separator, Parse parse) {
    std::vector<decltype(parse(text))> values;
    for (std::string_view piece : Split(text, separator)) values.push_back(parse(piece));
    return values;
}

}  // namespace

void Refuse(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(Format("'{0}' is not {1}", text, expected));
}

int Int(std::string_view text) {
    if (const std::optional<int> number = ParseNumber<int>(text)) return *number;
    Refuse(text, "a whole number");
}

float Float(std::string_view text) {
    if (const std::optional<float> number = ParseNumber<float>(text)) return *number;
    Refuse(text, "a number");
}

std::vector<int> Ints(std::string_view text, char separator) { return Each(text, separator, Int); }

std::vector<float> Floats(std::string_view text, char separator) { return Each(text, separator, Float); }

std::pair<int, int> Pair(std::string_view text, char separator) {
    const std::vector<int> numbers = Ints(text, separator);
    if (numbers.size() < 2) Refuse(text, "a pair of numbers");
    return {numbers[0], numbers[1]};
}

std::vector<std::pair<int, int>> Pairs(std::string_view text) {
    if (text.empty()) return {};
    return Each(text, kListSeparator, [](std::string_view group) { return Pair(group, kGroupSeparator); });
}

std::vector<std::vector<std::string_view>> Groups(std::string_view text, std::size_t size) {
    std::vector<std::vector<std::string_view>> groups;
    for (std::string_view entry : Split(text, kListSeparator)) {
        std::vector<std::string_view> pieces = Split(entry, kGroupSeparator);
        if (pieces.size() == size)
            groups.push_back(std::move(pieces));
        else
            Log::Error("数据格式错误");
    }
    return groups;
}

}  // namespace Orvane::Cell
