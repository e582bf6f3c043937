#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/util/date_time.h"

// Clock values and countdown texts. Timestamps are Unix seconds, spans are seconds, and days and weeks are local.
namespace Orvane::TimeUtility {

std::int64_t GetCurrentTimeStamp();
std::int64_t GetCurrentLocalTimeStamp();
std::int64_t ConvertDateTimeToTimestamp(DateTime localTime);
// The midnight that began today, or with `firstDay` the one that began this week's Monday.
std::int64_t GetCurrentTimeStampForLocalDate(bool firstDay);
std::int64_t GetCurrentTimeStampForLocalFirstDate();
bool CheckWithinToday(std::int64_t timeStamp);
// From Monday on.
bool CheckWithinThisWeek(std::int64_t timeStamp);
// Period 1: until midnight. Period 7: until the next Sunday begins. Any other throws std::invalid_argument.
std::int64_t CalRemainTimeForPeriod(int period);
// Until 23:59:59.
double GetToNextDayRemainingTime();
// The distinct UTC dates, in order of first appearance.
std::vector<DateTime> ConvertTimeStampListToUniqueDateList(const std::vector<std::int64_t>& timestamps);

// How far a server's clock is ahead of the device's. The game has no server, and leaves it at 0.
std::int64_t& local2NetDeltaTicks();
DateTime GetNetNow();
DateTime GetNetDataTime(DateTime dateTime);

// Units above the first one shown are dropped. The examples are for 3,725 seconds.
std::string FormatDownTime(std::int64_t seconds);       // "01:02:05"
std::string FormatDownTime2(std::int64_t seconds);      // "02:05"
std::string FormatDownTime3(std::int64_t seconds);      // "2:05"
std::string FormatDownTimeHM(std::int64_t seconds);     // "01:02"
std::string ChangeSecondsToDHMS(std::int64_t seconds);  // "0D : 1H : 2M : 5S"
std::string ChangeSecondsToMS(std::int64_t seconds);    // "2M : 5S"
// The two largest units that count: "1H:2M".
std::string ChangeSecondsToShort(std::int64_t seconds);

}  // namespace Orvane::TimeUtility
