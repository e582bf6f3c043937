/*
 * Shortens numbers in two ways. The functions for 64-bit integers pick a unit in Scale and divide
 * as floats, and WithDecimals rounds the result. Those for big integers cut the decimal text
 * itself in CutToUnit, so no digit is lost to float precision. The BIorF functions choose between
 * the two by the integer part.
 */
#include "core/util/int_string_utility.h"

#include <algorithm>
#include <string_view>

#include "core/util/biorf.h"

namespace Orvane::IntStringUtility {
namespace {

constexpr int kThousand = 1'000;
// For thousands, millions and so on.
constexpr std::string_view kUnitSymbol = "kmbtABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Rounded half away from zero, without trailing zeros.
std::string WithDecimals(float value, int decimals) {
    // Takes one digit more than asked for, then rounds it away: 1.256 with two decimals is 1256,
    // plus 5 is 1261, and becomes 126.
    const BigInteger rounded = (ShiftDecimalPoint(value, decimals + 1).Abs() + 5) / 10;
    std::string text = rounded.ToString();
    // Leaves at least one digit before the point: 0.05 with two decimals is "5", padded to "005"
    // and then "0.05".
    text.insert(0, std::max(0, decimals + 1 - static_cast<int>(text.size())), '0');
    text.insert(text.size() - decimals, 1, '.');
    // The point is already in, so it stops the erasing: "100." keeps its zeros and loses only the
    // point.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    // A negative value that rounds to 0 gets no minus sign.
    return value < 0 && rounded != 0 ? '-' + text : text;
}

// A count of at least a thousand, measured in its unit.
struct Scaled {
    float amount;
    int unit;
    char letter;

    std::int64_t WholeAmount() const { return static_cast<std::int64_t>(amount); }
};

Scaled Scale(std::int64_t value) {
    const auto in = [value](int unit, char letter) {
        return Scaled{static_cast<float>(value) / static_cast<float>(unit), unit, letter};
    };
    if (value >= 1'000'000'000) return in(1'000'000'000, 'B');
    // Callers have dealt with values below a thousand, so K is the smallest unit needed.
    return value >= 1'000'000 ? in(1'000'000, 'M') : in(kThousand, 'K');
}

std::string Abbreviate(std::int64_t value, int decimals) {
    // Negative values end here too, and are written out in full.
    if (value < kThousand) return std::to_string(value);
    const Scaled scaled = Scale(value);
    return WithDecimals(scaled.amount, decimals) + scaled.letter;
}

// The leading group of digits, then `decimalsAfter(its length)` more, then the unit. Past the last unit the leading
// group just grows.
std::string CutToUnit(const BigInteger& value, std::size_t (*decimalsAfter)(std::size_t)) {
    std::string text = value.ToString();
    const std::size_t groups = std::min((text.size() - 1) / 3, kUnitSymbol.size());
    if (groups == 0) return text;
    // For 12345 there is one group after a head of 2. One decimal more keeps "123", which becomes
    // "12.3k".
    const std::size_t head = text.size() - 3 * groups;
    text.resize(head + decimalsAfter(head));
    if (text.size() > head) text.insert(head, 1, '.');
    text.push_back(kUnitSymbol[groups - 1]);
    return text;
}

}  // namespace

std::string IntToString(std::int64_t value) { return Abbreviate(value, 2); }

std::string IntToString2(std::int64_t value) { return Abbreviate(value, 1); }

std::string IntToString3(std::int64_t value) {
    if (value < kThousand) return std::to_string(value);
    const Scaled scaled = Scale(value);
    return std::to_string(scaled.WholeAmount()) + scaled.letter;
}

std::int64_t longToUniform(std::int64_t value) {
    if (value < kThousand) return value;
    const Scaled scaled = Scale(value);
    return (BigInteger(scaled.WholeAmount()) * scaled.unit).ToInt64();
}

std::string BigIntegerToString3(const BigInteger& value) {
    // Heads of 1, 2 and 3 digits get 2, 1 and 0 decimals. Past the last unit the head is longer
    // than 3, and the unsigned subtraction would wrap around.
    return CutToUnit(value, [](std::size_t head) -> std::size_t { return head < 3 ? 3 - head : 0; });
}

std::string BigIntegerToString02(const BigInteger& value) {
    return CutToUnit(value, [](std::size_t) -> std::size_t { return 2; });
}

std::string BIorFToString3(const BIorF& value) {
    if (value.bi >= kThousand) return BigIntegerToString3(value.bi);
    // Only a large negative value gets here with an infinite float, which WithDecimals could not
    // show.
    if (std::isinf(value.f)) return value.bi.ToString();
    // So 123.4 gives "123", 12.34 gives "12.3" and 1.234 gives "1.23".
    return WithDecimals(value.f, value.f >= 100 ? 0 : value.f >= 10 ? 1 : 2);
}

std::string BIorFToString3WithoutFloat(const BIorF& value) {
    if (value.bi >= kThousand || std::isinf(value.f)) return BIorFToString3(value);
    return value.f > 0 && value.f < 1 ? "1" : WithDecimals(value.f, 0);
}

}  // namespace Orvane::IntStringUtility
