/*
 * Converts UTC hours and ISO times to the device's local time, formats durations, and counts days
 * and weeks between dates. Hours are shifted by `ShiftToDevice`, whose result may leave the day,
 * and `Wrap` brings them back. `GetIsoStringTagConvertedContent` applies this to text: it finds
 * tags, passes what each encloses to `ConvertTag`, which goes by the first character, and puts the
 * results into a copy.
 */
#include <cmath>
#include <optional>
#include <vector>

#include <re2/re2.h>

#include "backend_client/core/culture.h"
#include "backend_client/core/kv_helper.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/text/strings.h"

namespace Korvane::PelGameV2::Core {
namespace {

using crystalhold::Format;

constexpr int hoursPerDay = 24;
constexpr int daysPerWeek = 7;

/// In [0, period), also for a negative value.
int Wrap(std::int64_t value, int period) {
    // `%` keeps the sign of a negative value, hence the second step: -3 with period 24 gives -3,
    // then 21. A value in range is unchanged: 5 gives 29 % 24 = 5.
    return static_cast<int>((value % period + period) % period);
}

std::int64_t ShiftToDevice(int utc0Hour) {
    // The offset is the one in force now, whatever date the hour is meant for. The sum may lie
    // outside the day: 20 at UTC+9 gives 29.
    const DateTime now = DateTime::FromSystemTime(crystalhold::Application::platform().now());
    return std::int64_t{utc0Hour} + now.LocalUtcOffset().hours();
}

std::int64_t Whole(double total) {
    // The narrowing to float comes before the floor, so a total a hair below a whole number counts
    // as that number: 2.9999999999 gives 3.
    return static_cast<std::int64_t>(std::floor(static_cast<float>(total)));
}

int NumberIn(std::string_view text) {
    const std::optional<int> number = crystalhold::ParseInteger(crystalhold::Trim(text));
    if (!number) throw std::invalid_argument(Format("\"{0}\" is not a number", text));
    return *number;
}

/// Empty for a kind of tag that is not known. Throws for a broken one.
std::optional<std::string> ConvertTag(std::string_view inner, std::string_view formatWeekDay) {
    // `at` throws `std::out_of_range` for an empty text or a missing field, as in "1_3", which has
    // no hour. Like the `std::invalid_argument` of `NumberIn`, that is a `std::logic_error`, the
    // type that `GetIsoStringTagConvertedContent` catches.
    const std::vector<std::string_view> parts = crystalhold::Split(inner, '_');
    switch (inner.at(0)) {
        case '0': return std::to_string(KvHelper::GetLocalHour(NumberIn(parts.at(1))));
        case '1': {
            const auto [day, hour] =
                KvHelper::GetLocalWeekHour(static_cast<DayOfWeek>(NumberIn(parts.at(1))), NumberIn(parts.at(2)));
            return Format(formatWeekDay, LocalDayName(day), hour);
        }
        case '2': return LocalDateTimeText(KvHelper::GetDateTimeByIsoString(parts.at(1)).ToLocalTime());
        default: return std::nullopt;
    }
}

}  // namespace

int KvHelper::GetLocalHour(int utc0Hour) {
    return Wrap(ShiftToDevice(utc0Hour), hoursPerDay);
}

std::pair<DayOfWeek, int> KvHelper::GetLocalWeekHour(DayOfWeek dayOfWeek, int utc0Hour) {
    const std::int64_t hour = ShiftToDevice(utc0Hour);
    // The day moves by one at most, which suits a `utc0Hour` from 0 to 23. At UTC+9, day 6 and
    // hour 20 give 29, so day 7 wraps to 0 and the hour to 5. At UTC-5, day 0 and hour 2 give -3,
    // so day 6 and hour 21.
    if (hour < 0 || hour >= hoursPerDay) {
        const std::int64_t step = hour < 0 ? -1 : 1;
        dayOfWeek = static_cast<DayOfWeek>(Wrap(static_cast<int>(dayOfWeek) + step, daysPerWeek));
    }
    return {dayOfWeek, Wrap(hour, hoursPerDay)};
}

std::string KvHelper::GetTimeSpanString(TimeSpan ts) {
    // The largest unit that fits decides the form, and smaller remainders are dropped: 49 hours
    // print as 2 days, 3725 seconds as 1 hour and 2 minutes. A negative span passes none of the
    // thresholds and is printed in seconds.
    if (ts.totalHours() >= hoursPerDay) return Format("{0}일", Whole(ts.totalDays()));
    if (ts.totalMinutes() >= 60) return Format("{0}시간 {1}분", Whole(ts.totalHours()), ts.minutes());
    if (ts.totalSeconds() >= 60) return Format("{0}분 {1}초", Whole(ts.totalMinutes()), ts.seconds());
    return Format("{0}초", Whole(ts.totalSeconds()));
}

int KvHelper::NextWeekToDayIndex(DayOfWeek currentDayOfWeek, DayOfWeek targetDayOfWeek, int nextCount) {
    // From day 5 to day 2 the difference -3 wraps to 4, and a `nextCount` of 1 makes it 11. A sum
    // of 0 becomes 7 below, so the target is never the current day itself.
    const int withinWeek = Wrap(static_cast<int>(targetDayOfWeek) - static_cast<int>(currentDayOfWeek), daysPerWeek);
    const int days = crystalhold::SaturateToInt(withinWeek + std::int64_t{daysPerWeek} * nextCount);
    return days == 0 ? daysPerWeek : days;
}

DateTime KvHelper::AddDayTargetWeek(DateTime dateTime, DayOfWeek targetDayOfWeek, int nextCount) {
    // Drops the time of day and the kind, so the result is a midnight tied to no time zone.
    const DateTime midnight = dateTime.date().WithKind(crystalhold::DateTimeKind::Unspecified);
    return midnight.AddDays(NextWeekToDayIndex(midnight.dayOfWeek(), targetDayOfWeek, nextCount));
}

int KvHelper::GlobalWeekIndex(DateTime now, DayOfWeek targetWeek) {
    // Week 0 starts on the first `targetWeek` day after 1 January 1970, a Thursday. For Monday
    // that is 5 January, so 12 to 18 January give 1. For Thursday it is 8 January, since the same
    // day counts as 7 days ahead.
    return (now.date() - AddDayTargetWeek(DateTime(1970, 1, 1), targetWeek, 0)).days() / daysPerWeek;
}

DateTime KvHelper::GetDateTimeByIsoString(std::string_view isoString) {
    // Blank text gives a default `DateTime`; only other text that does not parse throws.
    if (crystalhold::IsBlank(isoString)) return {};
    const std::optional<DateTime> time = DateTime::Parse(isoString);
    if (!time) throw std::invalid_argument("The text is not an ISO 8601 date");
    return *time;
}

int KvHelper::GetYmd(DateTime datetime) {
    // 7 March 2024 gives 20240000 + 300 + 7 = 20240307, so the numbers sort as the dates do.
    return datetime.year() * 10000 + datetime.month() * 100 + datetime.day();
}

std::string KvHelper::GetIsoStringTagConvertedContent(std::string_view content, std::string_view formatWeekDay) {
    // The outer group is the whole tag, which gets replaced, and the inner one the text it
    // encloses. The lazy quantifiers stop at the first closing tag, so two tags on a line are
    // found separately.
    static const RE2 tagPattern(R"((<isoTime.*?>(.*?)<\/isoTime>))");
    std::string converted(content);
    // The search walks the original content and not `converted`, so inserted text is never scanned
    // for tags.
    re2::StringPiece rest(content.data(), content.size());
    std::string tag;
    std::string inner;
    try {
        while (RE2::FindAndConsume(&rest, tagPattern, &tag, &inner)) {
            if (const std::optional<std::string> replacement = ConvertTag(inner, formatWeekDay)) {
                converted = crystalhold::ReplaceAll(converted, tag, *replacement);
            }
        }
    } catch (const std::logic_error& error) {
        crystalhold::Log::Error(Format("The time tag {0} is broken: {1}", tag, error.what()));
        // One broken tag discards the replacements made before it. A tag of an unknown kind, in
        // contrast, just stays as it is while the others are converted.
        return std::string(content);
    }
    return converted;
}

}  // namespace Korvane::PelGameV2::Core
