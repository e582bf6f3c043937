/*
 * Does the arithmetic that 64 bits can not hold. Operands are widened to a boost integer,
 * computed, and narrowed again, so a result that fits 64 bits is always stored small. The inline
 * operators in the header come here only when an operand is large or the small result overflows.
 */
#include "platform/base/big_integer.h"

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>

namespace Orvane {
namespace {

using Wide = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;
using SmallLimits = std::numeric_limits<std::int64_t>;

}  // namespace

struct BigInteger::Large {
    Wide value;

    static Wide Widen(const BigInteger& number) { return number.large_ ? number.large_->value : Wide(number.small_); }

    // Keeps the rule that large_ is set only outside the 64-bit range. For a large value small_
    // holds the nearest limit, which gives ToInt64 its result and the other methods the sign.
    static BigInteger Narrow(Wide value) {
        if (value >= SmallLimits::min() && value <= SmallLimits::max()) return value.convert_to<std::int64_t>();
        BigInteger number = value < 0 ? SmallLimits::min() : SmallLimits::max();
        number.large_ = std::make_shared<Large>(Large{std::move(value)});
        return number;
    }
};

BigInteger BigInteger::TruncateLarge(double value) {
    if (!std::isfinite(value)) return 0;
    constexpr int kDigits = std::numeric_limits<double>::digits;
    int exponent = 0;
    const auto digits = static_cast<std::int64_t>(std::ldexp(std::frexp(std::abs(value), &exponent), kDigits));
    // Values that get here are at least 2^63 in size, so the exponent is 64 or more and the shift
    // at least 11. For 2^63 itself, digits is 2^52 and the shift is 11.
    const Wide magnitude = Wide(digits) << (exponent - kDigits);
    return Large::Narrow(value < 0 ? -magnitude : magnitude);
}

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    if (text.empty() || text.find_first_not_of("0123456789") != text.npos) return std::nullopt;
    // The library would take a leading zero for octal.
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    const Wide magnitude{std::string(text)};
    return Large::Narrow(negative ? -magnitude : magnitude);
}

float BigInteger::LargeToFloat() const {
    // Keeps the top 63 bits, the lowest of them set if anything below was, so that the value is rounded only once.
    const Wide magnitude = abs(large_->value);
    // A large magnitude has its top bit at 63 or higher, so at least one bit is dropped. For 2^64
    // that is 2 bits: top becomes 2^62, and ldexp scales it back by 2^2.
    const unsigned dropped = msb(magnitude) - 62;
    const std::uint64_t top = (magnitude >> dropped).convert_to<std::uint64_t>() | (lsb(magnitude) < dropped);
    const float result = std::ldexp(static_cast<float>(top), static_cast<int>(dropped));
    return small_ < 0 ? -result : result;
}

std::string BigInteger::ToString() const { return large_ ? large_->value.str() : std::to_string(small_); }

BigInteger BigInteger::Add(const BigInteger& a, const BigInteger& b) {
    return Large::Narrow(Large::Widen(a) + Large::Widen(b));
}

BigInteger BigInteger::Subtract(const BigInteger& a, const BigInteger& b) {
    return Large::Narrow(Large::Widen(a) - Large::Widen(b));
}

BigInteger BigInteger::Multiply(const BigInteger& a, const BigInteger& b) {
    return Large::Narrow(Large::Widen(a) * Large::Widen(b));
}

// The operator has already dealt with the divisors 0 and -1.
BigInteger BigInteger::Divide(const BigInteger& a, const BigInteger& b) {
    return Large::Narrow(Large::Widen(a) / Large::Widen(b));
}

int BigInteger::Compare(const BigInteger& a, const BigInteger& b) { return Large::Widen(a).compare(Large::Widen(b)); }

}  // namespace Orvane
