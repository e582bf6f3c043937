/*
 * Checks integers that outgrow 64 bits: arithmetic across that edge and back, division, conversion
 * to narrower types and parsing. Numbers too long for a literal are written as text and go through
 * Big. Results are compared with plain integers where they fit, and as digits where they do not.
 */
#include "platform/base/big_integer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Orvane {
namespace {

constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();

BigInteger Big(std::string_view digits) { return BigInteger::Parse(digits).value(); }

TEST(BigInteger, CrossesTheEdgeOf64BitsAndComesBack) {
    const BigInteger most = kMost, least = kLeast;
    EXPECT_EQ((most + 1).ToString(), "9223372036854775808");
    EXPECT_EQ((least - 1).ToString(), "-9223372036854775809");
    EXPECT_EQ(-least, most + 1);
    // In plain 64-bit arithmetic this quotient overflows, because the negative range reaches one
    // further than the positive.
    EXPECT_EQ(least / -1, most + 1);
    EXPECT_EQ(most * most / most, most);
    EXPECT_GT(most + 1, most);
    EXPECT_LT(least - 1, least);
    EXPECT_EQ((most + 5 - 6).ToInt64(), kMost - 1);
}

TEST(BigInteger, DividesTowardZeroAndByZeroGivesZero) {
    EXPECT_EQ(Big("-100000000000000000000009") / 10, Big("-10000000000000000000000"));
    EXPECT_EQ(BigInteger(-7) / 2, -3);
    EXPECT_EQ(Big("100000000000000000000000") / 0, 0);
}

TEST(BigInteger, ConvertsToTheNearestValueThatFits) {
    EXPECT_EQ(BigInteger::Truncate(-2.9), -2);
    EXPECT_EQ(BigInteger::Truncate(-0x1p100).ToString(), "-1267650600228229401496703205376");
    EXPECT_EQ(BigInteger::Truncate(NAN), 0);

    // Floats just above 2^100 are 2^77 apart, so adding 2^76 lands exactly between two of them.
    // The tie goes to the even one, 2^100, and one more tips it to the next.
    const BigInteger halfway = BigInteger::Truncate(0x1p100 + 0x1p76);
    EXPECT_EQ(halfway.ToFloat(), 0x1p100f);
    EXPECT_EQ((halfway + 1).ToFloat(), std::nextafter(0x1p100f, INFINITY));
    EXPECT_EQ(BigInteger::Truncate(-1e39).ToFloat(), -INFINITY);
    // Integers stop at the end of their range, where the float above becomes infinite.
    EXPECT_EQ(halfway.ToInt(), std::numeric_limits<int>::max());
    EXPECT_EQ((-halfway).ToInt64(), kLeast);
}

TEST(BigInteger, ParsesOnlyDecimalDigits) {
    // A leading zero does not mean octal.
    EXPECT_EQ(Big("010"), 10);
    EXPECT_EQ(Big("-000"), 0);
    for (const char* text : {"", "-", "0x10", "1.5", " 1"}) EXPECT_FALSE(BigInteger::Parse(text)) << text;
}

}  // namespace
}  // namespace Orvane
