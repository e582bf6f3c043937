/*
 * The slow paths behind the number's operators, taken when a float result or divisor is not
 * finite. They work on the integer parts and bring in a fractional operand as a scaled whole
 * number, through ShiftDecimalPoint or a power of two.
 */
#include "core/util/biorf.h"

#include <limits>

#include "platform/base/format.h"

namespace Orvane {
namespace {

// Factors and quotients of numbers beyond the float range keep four decimals.
constexpr int kDecimals = 4;
constexpr int kDecimalScale = 10'000;
constexpr int kLargestScaledQuotient = 1'000 * kDecimalScale;
constexpr int kLargestPrintedAsFloat = 1'000'000;
// Makes a whole number of any float.
constexpr double kWholeFloatScale = 0x1p149;

}  // namespace

BigInteger ShiftDecimalPoint(float value, int places) {
    if (!std::isfinite(value)) return 0;
    constexpr int kDigitsAfterPoint = 6;
    const std::string text = ReplaceAll(Format("{0:.6e}", value), ".", "");  // "-1234567e+05"
    const std::size_t mark = text.find('e');
    BigInteger number = std::stoi(text.substr(0, mark));
    // For 0.5 and 4 places the text gives 5000000 and -1, so the shift is -1 - 6 + 4 = -3 and the
    // result 5000.
    int shift = std::stoi(text.substr(mark + 1)) - kDigitsAfterPoint + places;
    for (; shift > 0; --shift) number = number * 10;
    for (; shift < 0; ++shift) number = number / 10;
    return number;
}

std::string BIorF::ToString() const {
    if (bi.Abs() > kLargestPrintedAsFloat) return bi.ToString();
    // Negative zero equals 0 too, and so prints without a sign.
    return f == 0 ? "0" : Format("{0:.7G}", f);
}

float BIorF::NearestFinite(float value) {
    return std::isnan(value) ? 0 : std::copysign(std::numeric_limits<float>::max(), value);
}

BIorF BIorF::LargeProduct(const BIorF& left, const BIorF& right) {
    // With both floats infinite, neither can serve as a decimal factor. Infinity times 0 is a NaN,
    // so it also arrives in this function, and gives 0 below.
    if (std::isinf(left.f) && std::isinf(right.f)) return left.bi * right.bi;
    const bool rightIsLarger = std::abs(left.f) < std::abs(right.f);
    const BIorF& large = rightIsLarger ? right : left;
    const BIorF& factor = rightIsLarger ? left : right;
    return large.bi * ShiftDecimalPoint(factor.f, kDecimals) / kDecimalScale;
}

BIorF BIorF::LargeQuotient(const BIorF& left, const BIorF& right) {
    // A divisor below 1 has no integer part to stand for it.
    if (right.bi == 0)
        return left.bi * BigInteger::Truncate(kWholeFloatScale) / BigInteger::Truncate(right.f * kWholeFloatScale);
    // Dividing 10^40 by 4 * 10^39 gives 25000 here and 2.5 at the end. Past a quotient of 1,000
    // the fraction is dropped.
    const BigInteger scaled = left.bi * kDecimalScale / right.bi;
    if (scaled.Abs() > kLargestScaledQuotient) return left.bi / right.bi;
    return scaled.ToFloat() / kDecimalScale;
}

}  // namespace Orvane
