/*
 * Exercises a number that carries a float beside a big integer, then the texts made from such
 * numbers. Values beyond the float range are compared by their big-integer part, and results that
 * fit a float again by the float part. The last test compares formatter outputs with literal
 * texts, since each formatter rounds, cuts and picks its units in its own way.
 */
#include "core/util/biorf.h"

#include <gtest/gtest.h>

#include "core/util/int_string_utility.h"

namespace Orvane {
namespace {

using namespace IntStringUtility;

// Each operand fits a float, whose limit is about 3.4e38, but the sum of 6e38 does not.
BIorF Overflowed() { return BIorF(3e38f) + BIorF(3e38f); }

TEST(BIorF, KeepsTheIntegerPartBesideTheFloat) {
    EXPECT_EQ(static_cast<int>(BIorF(2.9f)), 2);
    EXPECT_EQ(static_cast<int>(BIorF(-2.9f)), -2);
    // This is 2^24 + 1, which a float rounds to 16,777,216, so the integer part has to carry it.
    EXPECT_EQ(static_cast<std::int64_t>(BIorF(std::int64_t{16'777'217})), 16'777'217);
    // Both values have 7 as their integer part, so the comparison has to look at the fractions.
    EXPECT_EQ(BIorF::Max(7.2f, 7.4f).f, 7.4f);
    EXPECT_EQ(BIorF::Max(7.4f, 7.2f).f, 7.4f);
    EXPECT_EQ(BIorF::Max(Overflowed() * 2.f, Overflowed()).bi, Overflowed().bi * 2);
}

TEST(BIorF, OverflowsIntoTheBigIntegerAndComesBack) {
    const BIorF large = Overflowed();
    EXPECT_EQ(large.f, INFINITY);
    EXPECT_EQ(large.bi, BigInteger::Truncate(3e38f) * 2);
    EXPECT_EQ((large - 3e38f).f, 3e38f);

    EXPECT_EQ((BIorF(1e38f) * 5.f).bi, BigInteger::Truncate(1e38f) * 5);
    EXPECT_EQ((BIorF(5.f) * 1e38f).bi, BigInteger::Truncate(1e38f) * 5);
    EXPECT_EQ((large * large).bi, large.bi * large.bi);
    // The expected product is exactly seven tenths, so the factor counts as the decimal 0.7 and
    // not as its slightly smaller binary value.
    EXPECT_EQ((large * 0.7f).bi, large.bi * 7 / 10) << "0.7f is just below 0.7";
    EXPECT_EQ((large * 0.00005f).f, 0);

    EXPECT_EQ((large / (large + large)).f, 0.5f);
    // A big dividend is divided by the whole part of the divisor, here 2. A divisor below one,
    // such as 0.25f further down, must not be cut to zero that way.
    EXPECT_EQ((large / 2.5f).bi, large.bi / 2);
    // 1e38 / 6e38 is 0.16666..., and the quotient is cut after four decimals, not rounded to
    // 0.1667.
    EXPECT_EQ((BIorF(1e38f) / large).f, 0.1666f);
}

TEST(BIorF, GivesANumberWhereAFloatWouldNot) {
    const BIorF large = Overflowed();
    EXPECT_EQ(BIorF(NAN).f, 0);
    EXPECT_EQ(BIorF(-INFINITY).f, std::numeric_limits<float>::lowest());
    EXPECT_EQ((BIorF(0) / BIorF(0)).f, 0);
    EXPECT_EQ((large / BIorF(0)).f, 0);
    EXPECT_EQ((large * BIorF(0)).f, 0);
    EXPECT_EQ((large + -large).f, 0);
    EXPECT_EQ((large / 0.25f).bi, large.bi * 4);
    EXPECT_EQ((BIorF(3e38f) / 0.5f).bi, large.bi);
    EXPECT_EQ((BIorF(-3e38f) * 1.5f).bi, BigInteger::Truncate(-3e38f) * 3 / 2);
    EXPECT_EQ((BIorF(0x1p100f) * 1e30f).bi.ToString(), "1267650600228229401496703205376" + std::string(30, '0'));
    EXPECT_EQ(static_cast<int>(large), std::numeric_limits<int>::max());
}

TEST(NumberTexts, AreAbbreviatedByTheirOwnRules) {
    // IntToString rounds 1.005 up to 1.01, while BigIntegerToString3 cuts 1.239567 to 1.23.
    // Rounding does not move a number to the next unit, so 999,950 gives 1000K. Units end at Z,
    // which is 10^90, so a number of 95 digits keeps five before the point.
    const std::pair<std::string, std::string> cases[] = {
        {BIorF(1'000'000).ToString(), "1000000"},
        {BIorF(-16'777'217).ToString(), "-16777217"},
        {BIorF(0.1f).ToString(), "0.1"},
        {IntToString(1'234'567), "1.23M"},
        {IntToString(1'005), "1.01K"},
        {IntToString2(999), "999"},
        {IntToString2(1'500), "1.5K"},
        {IntToString2(999'950), "1000K"},
        {IntToString2(1'000'000), "1M"},
        {IntToString2(-5'000), "-5000"},
        {IntToString3(1'999), "1K"},
        {IntToString3(2'500'000'000), "2B"},
        {BigIntegerToString3(999), "999"},
        {BigIntegerToString3(1'234), "1.23k"},
        {BigIntegerToString3(12'345), "12.3k"},
        {BigIntegerToString3(123'456), "123k"},
        {BigIntegerToString3(1'239'567), "1.23m"},
        {BigIntegerToString02(100), "100"},
        {BigIntegerToString02(1'000), "1.00k"},
        {BigIntegerToString02(123'456), "123.45k"},
        {BigIntegerToString02(1'000'000'000'000'000), "1.00A"},
        {BigIntegerToString02(*BigInteger::Parse(std::string(95, '7'))), "77777.77Z"},
        {BIorFToString3(0.05f), "0.05"},
        {BIorFToString3(12.25f), "12.3"},
        {BIorFToString3(100.5f), "101"},
        {BIorFToString3(-1.5f), "-1.5"},
        {BIorFToString3WithoutFloat(0.3f), "1"},
        {BIorFToString3WithoutFloat(0.f), "0"},
        {BIorFToString3WithoutFloat(2.5f), "3"},
        {BIorFToString3WithoutFloat(4'321.f), "4.32k"},
    };
    for (const auto& [made, wanted] : cases) EXPECT_EQ(made, wanted);
    EXPECT_EQ(longToUniform(1'234'567), 1'000'000);
    EXPECT_EQ(longToUniform(3'500'000'000), 3'000'000'000);
    EXPECT_EQ(longToUniform(999), 999);
}

}  // namespace
}  // namespace Orvane
