/*
 * Checks the small utilities for local time, countdown texts, random choice, plane geometry and
 * type names. The time tests set both a zone and the clock before they ask for a date, because the
 * answers depend on the two together. Expected stamps are written as plain seconds, so that days
 * of 23 or 25 hours are measured against fixed numbers. The random tests run on the engine
 * fixture, whose restart has to bring back the same sequence.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>
#include <set>

#include "core/modules/data/data_component.h"
#include "core/util/my_handle_utility.h"
#include "core/util/random_utility.h"
#include "core/util/time_utility.h"
#include "core/util/type_utility.h"
#include "platform/base/clock.h"
#include "support/engine_test.h"
#include "support/time_zone.h"

namespace Orvane {
namespace {

using namespace TimeUtility;
using Test::TimeZone, Test::kCentralEurope, Test::kHavana, Test::kSantiago;
using testing::UnorderedElementsAre;

constexpr int kHour = 3'600;
constexpr int kDay = 24 * kHour;

// An hour east of UTC; on Sunday 28 March 2027 the clocks go forward at 02:00.
class LocalTime : public Test::EngineTest {
protected:
    // In UTC this moment is still 23:00 on the 21st, so code that forgot the zone would land on
    // the wrong date.
    static constexpr std::int64_t kMonday = 1'805'670'000;  // 2027-03-22 00:00

    TimeZone zone{kCentralEurope};
};

TEST_F(LocalTime, DaysAndWeeksBeginAtLocalMidnight) {
    Clock::Set(kMonday + kHour / 2);
    EXPECT_EQ(GetNetNow(), DateTime::Of(2027, 3, 22, 0, 30));
    EXPECT_EQ(GetNetNow().Day(), 22);
    EXPECT_EQ(GetCurrentTimeStampForLocalDate(true), kMonday);
    // The count stops one second short of midnight: 86,400 - 1,800 - 1 = 84,599.
    EXPECT_EQ(GetToNextDayRemainingTime(), kDay - kHour / 2 - 1);
    EXPECT_TRUE(CheckWithinToday(kMonday));
    EXPECT_FALSE(CheckWithinToday(kMonday - 1));
    EXPECT_FALSE(CheckWithinToday(kMonday + kDay));

    // This is Saturday 23:00. The seven-day period ends an hour later, as Sunday begins, although
    // the week of CheckWithinThisWeek runs from Monday.
    Clock::Set(kMonday + 6 * kDay - kHour);
    EXPECT_EQ(CalRemainTimeForPeriod(7), kHour);
    EXPECT_THROW(CalRemainTimeForPeriod(2), std::invalid_argument);
}

TEST_F(LocalTime, TheDayOnWhichTheClocksGoForwardIsShorter) {
    // Sunday loses an hour, so Monday follows after 82,800 seconds, and adding a whole kDay would
    // overshoot.
    const std::int64_t sunday = kMonday + 6 * kDay, nextMonday = sunday + 23 * kHour;
    Clock::Set(sunday);
    EXPECT_EQ(CalRemainTimeForPeriod(1), 23 * kHour);
    EXPECT_EQ(CalRemainTimeForPeriod(7), 7 * kDay - kHour);

    Clock::Set(sunday + 12 * kHour);
    EXPECT_EQ(GetCurrentTimeStampForLocalFirstDate(), sunday);
    // Asked on Sunday, the call with true still gives Monday's midnight, so it finds the start of
    // the week and not of the day.
    EXPECT_EQ(GetCurrentTimeStampForLocalDate(true), kMonday);
    for (const std::int64_t inside : {kMonday, nextMonday - 1}) EXPECT_TRUE(CheckWithinThisWeek(inside));
    // The week includes its first second and excludes the first second of the next one. The
    // largest stamp has to be refused as well, without upsetting the date arithmetic.
    for (const std::int64_t outside : {kMonday - 1, nextMonday, INT64_MAX}) EXPECT_FALSE(CheckWithinThisWeek(outside));
}

// Days of 23 and 25 hours on either side of UTC. A day whose midnight the clocks skip begins at the first moment of
// its date, and every count is of real seconds.
TEST_F(LocalTime, ADayBeginsAtTheFirstMomentOfItsDateAndLastsUntilTheNextBegins) {
    // From dayStart to nextDay is 86,400 seconds for Havana's Saturday, 90,000 for Santiago's
    // Saturday in April and 82,800 for the other three.
    const struct {
        const char* rule;
        std::int64_t dayStart, now, nextDay;
    } days[] = {
        {kCentralEurope, 1'806'188'400, 1'806'190'200, 1'806'271'200},  // Sunday 2027-03-28, at 00:30
        {kHavana, 1'709'960'400, 1'710'003'600, 1'710'046'800},         // Saturday 2024-03-09, at noon
        {kHavana, 1'710'046'800, 1'710'086'400, 1'710'129'600},         // Sunday 2024-03-10, from 01:00
        {kSantiago, 1'712'372'400, 1'712'415'600, 1'712'462'400},       // Saturday 2024-04-06, at noon
        {kSantiago, 1'725'768'000, 1'725'807'600, 1'725'850'800},       // Sunday 2024-09-08, from 01:00
    };
    for (const auto& [rule, dayStart, now, nextDay] : days) {
        SCOPED_TRACE(testing::Message() << rule << " at " << now);
        // The zone of the row replaces the fixture's for one pass and has to be in place before
        // the dates are asked for.
        const TimeZone there(rule);
        Clock::Set(static_cast<double>(now));
        EXPECT_EQ(GetCurrentTimeStampForLocalFirstDate(), dayStart);
        EXPECT_EQ(CalRemainTimeForPeriod(1), nextDay - now);
        EXPECT_EQ(GetToNextDayRemainingTime(), nextDay - now - 1);
        for (const std::int64_t inside : {dayStart, nextDay - 1}) EXPECT_TRUE(CheckWithinToday(inside));
        for (const std::int64_t outside : {dayStart - 1, nextDay}) EXPECT_FALSE(CheckWithinToday(outside));
    }

    // Saturday 23:00, an hour before a Sunday that begins at 01:00.
    const TimeZone havana(kHavana);
    Clock::Set(1'710'043'200);
    EXPECT_EQ(CalRemainTimeForPeriod(7), kHour);
}

TEST_F(LocalTime, UniqueDatesAreThoseOfUtc) {
    // In UTC the three stamps are 00:00 on the 22nd, 23:00 on the 21st and 01:00 on the 22nd. The
    // dates keep the order in which they first appear, and the second 22nd is dropped.
    EXPECT_EQ(ConvertTimeStampListToUniqueDateList({kMonday + kHour, kMonday, kMonday + 2 * kHour}),
              (std::vector{DateTime::Of(2027, 3, 22), DateTime::Of(2027, 3, 21)}));
}

TEST(Countdown, ShowsItsUnitsAndDropsLargerOnes) {
    // 3,725 seconds are 1 hour, 2 minutes and 5 seconds. A format without a unit for hours or days
    // drops them and does not add them to the minutes, so a whole hour shows as 0:00.
    // ChangeSecondsToShort keeps the largest unit and the one below it, even when that is zero, as
    // in 1D:0H.
    const std::pair<std::string, std::string> cases[] = {
        {FormatDownTime(kDay + 3'725), "01:02:05"},
        {FormatDownTime2(3'725), "02:05"},
        {FormatDownTime3(600), "10:00"},
        {FormatDownTime3(kHour), "0:00"},
        {FormatDownTimeHM(3'725), "01:02"},
        {ChangeSecondsToDHMS(40 * kDay + 3'725), "40D : 1H : 2M : 5S"},
        {ChangeSecondsToMS(3'725), "2M : 5S"},
        {ChangeSecondsToMS(kHour + 5), "5S"},
        {ChangeSecondsToShort(kDay + 5), "1D:0H"},
        {ChangeSecondsToShort(3'725), "1H:2M"},
        {ChangeSecondsToShort(75), "1M:15S"},
        {ChangeSecondsToShort(9), "9S"},
    };
    for (const auto& [made, wanted] : cases) EXPECT_EQ(made, wanted);
}

using RandomUtilities = Test::EngineTest;

TEST_F(RandomUtilities, ShuffleReachesEveryOrderAndFollowsTheSeed) {
    const auto shuffleOften = [] {
        // Three items have six orders. With 100 even shuffles, the chance of missing one of them
        // is below one in ten million.
        std::vector<std::vector<int>> orders(100, {1, 2, 3});
        for (std::vector<int>& order : orders) RandomUtility::ShuffleList(order);
        return orders;
    };
    const auto first = shuffleOften();
    EXPECT_EQ(std::set(first.begin(), first.end()).size(), 6u);
    // After a restart the same 100 orders must come again, so the shuffle has to draw from the
    // generator that the engine seeds.
    Restart();
    EXPECT_EQ(shuffleOften(), first);
}

TEST_F(RandomUtilities, SharesAreEvenAndBoundsAreKept) {
    // 7 = 3 * 2 + 1, so one share gets the odd unit. Which one is left open, hence the unordered
    // match.
    EXPECT_THAT(RandomUtility::DistributeN2M(7, 3), UnorderedElementsAre(3, 2, 2));
    EXPECT_THAT(RandomUtility::DistributeN2M(2, 5), UnorderedElementsAre(1, 1, 0, 0, 0));
    EXPECT_TRUE(RandomUtility::DistributeN2M(5, 0).empty());
    // No float lies between 1 and its neighbour, so a draw that excludes the upper bound can give
    // nothing but 1, and one that rounds up to the bound would show.
    const float next = std::nextafter(1.f, 2.f);
    for (int draw = 0; draw < 50; ++draw) EXPECT_EQ(RandomUtility::RandomFloat(1, next), 1);
}

TEST(Geometry, ProjectsOntoTheSegmentAndTestsTheInside) {
    using namespace MyHandleUtility;
    const Vector2 start{1, 1}, end{5, 1};
    EXPECT_EQ(ProjectPointLine({3, 7}, start, end), Vector2(3, 1));
    EXPECT_EQ(ProjectPointLine({9, 7}, start, end), end);
    // A segment of no length has no direction to project on, so the answer is its one point and
    // not a division by zero.
    EXPECT_EQ(ProjectPointLine({9, 7}, start, start), start);
    // The nearest point is the start, 3 across and 4 up from the given point, which makes the
    // distance 5.
    EXPECT_EQ(DistancePointLine({-2, 5, 0}, Vector3(start), Vector3(end)), 5);

    const Vector2 a{0, 0}, b{1, 0}, c{1, 1}, d{0, 1};
    EXPECT_TRUE(IsPointInRectangle({0.5f, 0.5f}, a, b, c, d));
    // The corners may run either way round, but a point on an edge, as in the next check, counts
    // as outside.
    EXPECT_TRUE(IsPointInRectangle({0.5f, 0.5f}, d, c, b, a));
    EXPECT_FALSE(IsPointInRectangle({1, 0.5f}, a, b, c, d));
    EXPECT_FALSE(IsPointInRectangle({0.5f, 2}, a, b, c, d));
}

TEST(TypeNames, FindARegisteredClassByItsShortOrFullName) {
    using namespace TypeUtility;
    EXPECT_EQ(GetEntitFullTypeName("EntityHero1"), "Orvane.EntityHero1");
    EXPECT_EQ(GetEntityType("DataComponent"), &typeid(DataComponent));
    EXPECT_EQ(GetEntityType("Orvane.DataComponent"), &typeid(DataComponent));
    // The prefix alone is no name, so it must find nothing, just like an empty or unregistered
    // one.
    for (const char* name : {"", "Orvane.", "Nothing"}) EXPECT_FALSE(GetEntityType(name));
}

}  // namespace
}  // namespace Orvane
