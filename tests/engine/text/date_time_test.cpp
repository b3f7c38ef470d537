/*
 * Checks reading, writing and arithmetic of dates, in a fixed time zone where local time matters.
 */
#include "engine/text/date_time.h"

#include <gtest/gtest.h>

#include "support/scoped_time_zone.h"

namespace crystalhold {
namespace {

TEST(DateTime, IsoTextKeepsTicksAndKind) {
    // In this notation a positive offset lies west of Greenwich, so local time is written with
    // -03:30.
    const ScopedTimeZone zone("NST3:30");
    for (const char* text : {"0001-01-01T00:00:00", "2024-02-29T06:07:08.25Z", "9999-12-31T23:59:59.9999999Z",
                             "2024-03-05T06:07:10-03:30"}) {
        EXPECT_EQ(DateTime::Parse(text).value().ToIso8601(), text);
    }
    const DateTime time = DateTime::Parse(" 2024-03-05 06:07:08.500000099+0900\n").value();
    // Digits beyond the seventh are dropped. 06:07:08 at +09:00 is 21:07:08 of the day before in
    // universal time, and 17:37:08 here.
    EXPECT_EQ(time.ToFullIso8601(), "2024-03-04T17:37:08.5000000-03:30");
    EXPECT_EQ(time.ToUniversalTime().ToSortable(), "2024-03-04T21:07:08");
}

TEST(DateTime, RefusesWhatIsNoDate) {
    for (const char* text : {"", "soon", "2023-02-29", "0000-01-01", "2024-1-1", "2024-01-01T24:00:00", "2024-01-01T",
                             "2024-01-01T00:00:00.", "2024-01-01T00:00:00Zx", "2024-01-01T00:00:00+99:00"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, CountsFromYearOneAndStopsAtTheEnds) {
    const DateTime epoch = DateTime::FromSystemTime({});
    EXPECT_EQ(epoch.ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(epoch.dayOfWeek(), DayOfWeek::Thursday);
    // 1.98 days reach 23:31 on the second of January; date() drops the time but keeps the Z.
    EXPECT_EQ(epoch.AddDays(1.98).date().ToIso8601(), "1970-01-02T00:00:00Z");
    // Sums beyond either end stop there instead of overflowing.
    EXPECT_EQ(epoch.AddDays(1e300).ToIso8601(), "9999-12-31T23:59:59.9999999Z");
    EXPECT_EQ(epoch.AddSeconds(-1e300), DateTime());
    EXPECT_EQ(DateTime().AddSeconds(62'135'596'801), epoch.AddSeconds(1));
}

}  // namespace
}  // namespace crystalhold
