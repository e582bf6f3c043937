/*
 * Turns the record's plain values into a kind with a text, and back. Each Write has a Read that
 * accepts its output, except that a float that is not finite is stored as null and cannot be read
 * back. Numbers go through one shared reader, while dates are checked against a fixed pattern and
 * then against what Write would give for them.
 */
#include "data/player/saved_scalars.h"

#include <cmath>

#include "platform/base/format.h"

namespace Orvane::Saved {
namespace {

using Kind = SaveValue::Kind;

// Every 0 stands for a digit. The decimals may be left out, wholly or in part.
constexpr std::string_view kDatePattern = "0000-00-00T00:00:00.0000000";
// 19 characters, up to and including the seconds; the full pattern has 27.
constexpr std::size_t kShortestDate = kDatePattern.find('.');

template <class T>
bool Take(const std::optional<T>& parsed, T& value) {
    if (parsed) value = *parsed;
    return parsed.has_value();
}

// The kind is tested first, so digits stored as a text are refused.
template <class Number>
bool ReadNumber(const SaveValue& stored, Number& value) {
    return stored.kind == Kind::Number && Take(ParseNumber<Number>(stored.text), value);
}

std::optional<DateTime> ParseDate(std::string text) {
    if (text.size() < kShortestDate || text.size() > kDatePattern.size()) return std::nullopt;
    // Fills up the missing end from the pattern: a text ending in 09.5 gets six zeros and reads as
    // 5000000 ticks. The length test above keeps this substr in range.
    text += kDatePattern.substr(text.size());
    for (std::size_t place = 0; place < text.size(); ++place) {
        const bool isDigit = text[place] >= '0' && text[place] <= '9';
        if (kDatePattern[place] == '0' ? !isDigit : text[place] != kDatePattern[place]) return std::nullopt;
    }
    // The loop above has left only digits at these places, seven at most, so stoi neither throws
    // nor overflows.
    const auto number = [&](std::size_t from, std::size_t digits) { return std::stoi(text.substr(from, digits)); };
    const DateTime whole =
        DateTime::Of(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2));
    // A day or an hour that does not exist comes back as another.
    if (!text.starts_with(Write(whole).text)) return std::nullopt;
    return DateTime{whole.Ticks + number(20, 7)};
}

}  // namespace

SaveValue Write(bool value) { return {Kind::Bool, value ? "true" : "false"}; }

SaveValue Write(int value) { return {Kind::Number, std::to_string(value)}; }

SaveValue Write(std::int64_t value) { return {Kind::Number, std::to_string(value)}; }

SaveValue Write(float value) {
    if (!std::isfinite(value)) return {};
    // Negative zero also equals 0 and is stored without its sign.
    return {Kind::Number, value == 0 ? "0" : Format("{0}", value)};
}

SaveValue Write(const std::string& value) { return {Kind::Text, value}; }

// As a text, because JSON readers round long numbers.
SaveValue Write(const BigInteger& value) { return Write(value.ToString()); }

SaveValue Write(DateTime value) {
    // Taking the rest of a day drops the date. 07:08:09 is 25689 seconds, which the divisions
    // below split into 7, 8 and 9.
    const std::int64_t seconds = value.Ticks % DateTime::kTicksPerDay / DateTime::kTicksPerSecond;
    std::string text = Format("{0:04}-{1:02}-{2:02}T{3:02}:{4:02}:{5:02}", value.Year(), value.Month(), value.Day(),
                              seconds / 3600, seconds / 60 % 60, seconds % 60);
    // Padded to seven digits, so that 5 ticks become .0000005 and not .5.
    if (const std::int64_t fraction = value.Ticks % DateTime::kTicksPerSecond) text += Format(".{0:07}", fraction);
    return Write(text);
}

bool Read(const SaveValue& stored, bool& value) {
    if (stored.kind == Kind::Bool) value = stored.text == "true";
    return stored.kind == Kind::Bool;
}

bool Read(const SaveValue& stored, int& value) { return ReadNumber(stored, value); }

bool Read(const SaveValue& stored, std::int64_t& value) { return ReadNumber(stored, value); }

bool Read(const SaveValue& stored, float& value) { return ReadNumber(stored, value); }

bool Read(const SaveValue& stored, std::string& value) {
    if (stored.kind == Kind::Text) value = stored.text;
    return stored.kind == Kind::Text;
}

// The kind is not tested, so a value stored as a number is taken too if its text parses.
bool Read(const SaveValue& stored, BigInteger& value) { return Take(BigInteger::Parse(stored.text), value); }

bool Read(const SaveValue& stored, DateTime& value) { return Take(ParseDate(stored.text), value); }

}  // namespace Orvane::Saved
