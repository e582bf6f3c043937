#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/base/big_integer.h"

namespace Orvane {

// The number for what may grow without bound: health, damage, coins. It computes as a float while that stays finite,
// and as a big integer beyond. To compare it with a threshold, read `f`. No operation fails or gives a NaN.
struct BIorF {
    BigInteger bi;  // the integer part; the value itself while `f` is infinite
    float f = 0;

    BIorF() = default;
    explicit BIorF(int value) : bi(value), f(static_cast<float>(value)) {}
    explicit BIorF(std::int64_t value) : bi(value), f(static_cast<float>(value)) {}
    // A NaN gives 0, an infinity the largest float of its sign.
    BIorF(float value) : f(std::isfinite(value) ? value : NearestFinite(value)) { bi = BigInteger::Truncate(f); }
    BIorF(BigInteger value) : bi(std::move(value)), f(bi.ToFloat()) {}
    // Both fields as given, unchecked.
    BIorF(BigInteger integerPart, float value) : bi(std::move(integerPart)), f(value) {}

    // The integer part, or the type's nearest limit.
    explicit operator int() const { return bi.ToInt(); }
    explicit operator std::int64_t() const { return bi.ToInt64(); }
    // Beyond a million the integer's digits, else the float to seven digits.
    std::string ToString() const;

    BIorF operator+() const { return *this; }
    BIorF operator-() const { return {-bi, -f}; }

    friend BIorF operator+(const BIorF& left, const BIorF& right) {
        const float sum = left.f + right.f;
        return std::isfinite(sum) ? BIorF(sum) : BIorF(left.bi + right.bi);
    }
    friend BIorF operator-(const BIorF& left, const BIorF& right) {
        const float rest = left.f - right.f;
        return std::isfinite(rest) ? BIorF(rest) : BIorF(left.bi - right.bi);
    }
    friend BIorF operator*(const BIorF& left, const BIorF& right) {
        const float product = left.f * right.f;
        return std::isfinite(product) ? BIorF(product) : LargeProduct(left, right);
    }
    // A division by zero gives 0.
    friend BIorF operator/(const BIorF& left, const BIorF& right) {
        if (right.f == 0) return {};
        const float quotient = left.f / right.f;
        return std::isfinite(quotient) && std::isfinite(right.f) ? BIorF(quotient) : LargeQuotient(left, right);
    }
    BIorF& operator+=(const BIorF& other) { return *this = *this + other; }
    BIorF& operator-=(const BIorF& other) { return *this = *this - other; }
    BIorF& operator*=(const BIorF& other) { return *this = *this * other; }

    static BIorF Max(const BIorF& left, const BIorF& right) {
        if (left.bi != right.bi) return left.bi > right.bi ? left : right;
        return std::isinf(left.f) || std::isinf(right.f) || left.f > right.f ? left : right;
    }

private:
    static float NearestFinite(float value);
    static BIorF LargeProduct(const BIorF& left, const BIorF& right);
    static BIorF LargeQuotient(const BIorF& left, const BIorF& right);
};

// The float as a decimal number of seven significant digits, times 10^places, less its fraction. 0 unless finite.
BigInteger ShiftDecimalPoint(float value, int places);

}  // namespace Orvane
