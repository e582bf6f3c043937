#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

// A whole number of any size. One that fits 64 bits is just that: it is computed inline and allocates nothing.
class BigInteger {
public:
    BigInteger() = default;
    BigInteger(int value) : small_(value) {}
    BigInteger(long value) : small_(value) {}
    BigInteger(long long value) : small_(value) {}

    // Drops the fraction. What is not finite gives 0.
    static BigInteger Truncate(double value) {
        if (value > -kSmallLimit && value < kSmallLimit) [[likely]]
            return static_cast<std::int64_t>(value);
        return TruncateLarge(value);
    }
    // Decimal digits, with or without a minus in front; nothing for any other text.
    static std::optional<BigInteger> Parse(std::string_view text);

    // The nearest float: an infinity beyond the float range.
    float ToFloat() const { return large_ ? LargeToFloat() : static_cast<float>(small_); }
    // These two give their nearest limit when the value does not fit.
    std::int64_t ToInt64() const { return small_; }
    int ToInt() const {
        using Limits = std::numeric_limits<int>;
        return small_ < Limits::min() ? Limits::min() : small_ > Limits::max() ? Limits::max() : small_;
    }
    std::string ToString() const;

    BigInteger Abs() const { return small_ < 0 ? -*this : *this; }
    BigInteger operator-() const { return 0 - *this; }

    friend BigInteger operator+(const BigInteger& a, const BigInteger& b) {
        std::int64_t sum;
        return AreSmall(a, b) && !__builtin_add_overflow(a.small_, b.small_, &sum) ? sum : Add(a, b);
    }
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b) {
        std::int64_t rest;
        return AreSmall(a, b) && !__builtin_sub_overflow(a.small_, b.small_, &rest) ? rest : Subtract(a, b);
    }
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b) {
        std::int64_t product;
        return AreSmall(a, b) && !__builtin_mul_overflow(a.small_, b.small_, &product) ? product : Multiply(a, b);
    }
    // Truncates toward zero. A division by zero gives 0.
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b) {
        if (b.small_ == 0) return 0;
        if (b.small_ == -1) return -a;
        return AreSmall(a, b) ? a.small_ / b.small_ : Divide(a, b);
    }
    BigInteger& operator+=(const BigInteger& other) { return *this = *this + other; }
    BigInteger& operator-=(const BigInteger& other) { return *this = *this - other; }

    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
        return AreSmall(a, b) ? a.small_ <=> b.small_ : Compare(a, b) <=> 0;
    }
    friend bool operator==(const BigInteger& a, const BigInteger& b) { return std::is_eq(a <=> b); }

private:
    struct Large;
    static constexpr double kSmallLimit = 0x1p63;

    static bool AreSmall(const BigInteger& a, const BigInteger& b) { return !a.large_ && !b.large_; }
    static BigInteger TruncateLarge(double value);
    static BigInteger Add(const BigInteger& a, const BigInteger& b);
    static BigInteger Subtract(const BigInteger& a, const BigInteger& b);
    static BigInteger Multiply(const BigInteger& a, const BigInteger& b);
    static BigInteger Divide(const BigInteger& a, const BigInteger& b);
    static int Compare(const BigInteger& a, const BigInteger& b);
    float LargeToFloat() const;

    std::int64_t small_ = 0;              // the value, held to the 64-bit range
    std::shared_ptr<const Large> large_;  // the value, only when it is outside that range
};

}  // namespace Orvane
