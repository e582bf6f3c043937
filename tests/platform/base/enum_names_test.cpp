/*
 * Checks names, parsing and listing for an enum that mixes given and counted values.
 */
#include "platform/base/enum_names.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

ORVANE_ENUM(Weather, Sun, Rain = 5, Hail, Frost = -1, );

TEST(EnumNames, NamesAndParsesGivenAndCountedValues) {
    // The list follows the declaration, not the values: Hail counts on from Rain to 6, and Frost,
    // at -1, stays last.
    EXPECT_EQ(EnumValues<Weather>(), (std::vector{Weather::Sun, Weather::Rain, Weather::Hail, Weather::Frost}));
    EXPECT_EQ(EnumName(Weather::Hail), "Hail");
    EXPECT_EQ(EnumName(Weather{3}), "3");
    EXPECT_EQ(ParseEnum<Weather>("Frost"), Weather::Frost);
    EXPECT_FALSE(ParseEnum<Weather>("frost"));
    EXPECT_FALSE(ParseEnum<Weather>(""));
}

}  // namespace
}  // namespace Orvane
