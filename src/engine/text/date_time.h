#pragma once

#include <algorithm>
#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace crystalhold {

/// A signed length of time in ticks of 100 ns. It saturates at about 14,000 years either way.
class TimeSpan {
public:
    static constexpr std::int64_t ticksPerMillisecond = 10'000;
    static constexpr std::int64_t ticksPerSecond = 1000 * ticksPerMillisecond;
    static constexpr std::int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr std::int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr std::int64_t ticksPerDay = 24 * ticksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(std::clamp(ticks, -maxTicks, maxTicks)) {}

    static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, ticksPerSecond); }
    static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, ticksPerMinute); }
    static TimeSpan FromDays(double days) { return FromUnits(days, ticksPerDay); }

    constexpr std::int64_t ticks() const { return _ticks; }

    // The parts, as a clock would show them. All are negative or zero in a negative span.
    constexpr int days() const { return static_cast<int>(_ticks / ticksPerDay); }
    constexpr int hours() const { return static_cast<int>(_ticks / ticksPerHour % 24); }
    constexpr int minutes() const { return static_cast<int>(_ticks / ticksPerMinute % 60); }
    constexpr int seconds() const { return static_cast<int>(_ticks / ticksPerSecond % 60); }

    constexpr double totalDays() const { return static_cast<double>(_ticks) / ticksPerDay; }
    constexpr double totalHours() const { return static_cast<double>(_ticks) / ticksPerHour; }
    constexpr double totalMinutes() const { return static_cast<double>(_ticks) / ticksPerMinute; }
    constexpr double totalSeconds() const { return static_cast<double>(_ticks) / ticksPerSecond; }

    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    // Half of what fits, so that no sum of two spans overflows.
    static constexpr std::int64_t maxTicks = INT64_MAX / 2;

    static TimeSpan FromUnits(double count, std::int64_t ticksPerUnit);

    std::int64_t _ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and time in ticks of 100 ns since the first instant of year 1, which is also the default value.
///
/// The kind says whose clock it was read from. Arithmetic keeps it and comparison ignores it: only ticks count.
/// Arithmetic stops at the start of year 1 and at the end of year 9999, so no stored date can make it overflow.
class DateTime {
public:
    static constexpr std::int64_t maxTicks = 3'652'059 * TimeSpan::ticksPerDay - 1;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : _ticks(std::clamp<std::int64_t>(ticks, 0, maxTicks)), _kind(kind) {}

    /// Throws `std::out_of_range` for a date or a time of day that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    /// The same instant in UTC.
    static DateTime FromSystemTime(std::chrono::system_clock::time_point time);

    /// Reads ISO 8601: a date, then optionally a time (after T or a space), seconds, a fraction and a zone. Z gives a
    /// UTC time, an offset the same instant in local time, and no zone an unspecified time. Empty for anything else.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr std::int64_t ticks() const { return _ticks; }
    constexpr DateTimeKind kind() const { return _kind; }

    int year() const;
    int month() const;
    int day() const;
    constexpr int hour() const { return timeOfDay().hours(); }
    constexpr int minute() const { return timeOfDay().minutes(); }
    constexpr int second() const { return timeOfDay().seconds(); }
    constexpr DayOfWeek dayOfWeek() const { return static_cast<DayOfWeek>((_ticks / TimeSpan::ticksPerDay + 1) % 7); }
    constexpr TimeSpan timeOfDay() const { return TimeSpan(_ticks % TimeSpan::ticksPerDay); }
    /// The midnight that starts this day.
    constexpr DateTime date() const { return *this - timeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// The same ticks with another kind.
    constexpr DateTime WithKind(DateTimeKind kind) const { return DateTime(_ticks, kind); }

    // Conversions by the device's time zone. An unspecified time counts as UTC.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    /// How far the device's time zone is ahead of UTC at this instant, daylight saving included.
    TimeSpan LocalUtcOffset() const;

    /// "2024-03-05T06:07:08.25Z": ISO 8601 with as much of the fraction as is not zero, and the zone of its kind.
    std::string ToIso8601() const;
    /// "2024-03-05T06:07:08.2500000Z": the same with all seven digits of the fraction.
    std::string ToFullIso8601() const;
    /// "2024-03-05T06:07:08": no fraction and no zone.
    std::string ToSortable() const;

    constexpr DateTime operator+(TimeSpan span) const { return DateTime(_ticks + span.ticks(), _kind); }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace crystalhold
