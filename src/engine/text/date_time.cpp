/*
 * Converts between calendar fields, system time, ISO 8601 text and a count of ticks since the
 * start of year 1. Parsing runs a scanner over the text, then checks the fields and turns them
 * into ticks; writing joins the sortable form with a fraction and a zone. The kind decides how
 * ticks are read: unless they are Local, the zone conversions take them as UTC.
 */
#include "engine/text/date_time.h"

#include <cmath>
#include <ctime>
#include <stdexcept>

#include <date/date.h>
#include <fmt/format.h>

#include "engine/text/strings.h"

namespace crystalhold {
namespace {

constexpr date::sys_days firstDay = date::year(1) / 1 / 1;
// The first day lies 719162 days before 1970, so its count is negative and the minus sign makes
// this positive.
constexpr std::int64_t unixEpochTicks = -firstDay.time_since_epoch().count() * TimeSpan::ticksPerDay;
constexpr int maxOffsetHours = 14;

date::year_month_day CalendarDate(DateTime time) {
    return firstDay + date::days(time.ticks() / TimeSpan::ticksPerDay);
}

// Empty for fields that name no real moment. The ranges are checked before the date is built,
// because the date library keeps month and day in a byte, where 257 would become 1. The later
// `ok()` catches what ranges cannot, such as 30 February.
std::optional<std::int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
    const date::year_month_day calendarDate = date::year(year) / month / day;
    if (!calendarDate.ok()) return std::nullopt;
    return (date::sys_days(calendarDate) - firstDay).count() * TimeSpan::ticksPerDay + hour * TimeSpan::ticksPerHour +
           minute * TimeSpan::ticksPerMinute + second * TimeSpan::ticksPerSecond;
}

/// In whole minutes, because ISO 8601 cannot write the odd seconds of the zones before standard time.
TimeSpan OffsetAt(DateTime utc) {
    const std::time_t seconds = (utc.ticks() - unixEpochTicks) / TimeSpan::ticksPerSecond;
    std::tm local{};
    // `localtime_r` need not read the time zone setting itself, so it is loaded here.
    tzset();
    if (!localtime_r(&seconds, &local)) return {};
    return TimeSpan(local.tm_gmtoff / 60 * TimeSpan::ticksPerMinute);
}

std::string ZoneText(DateTime time) {
    if (time.kind() != DateTimeKind::Local) return time.kind() == DateTimeKind::Utc ? "Z" : "";
    const TimeSpan offset = time.LocalUtcOffset();
    // The sign comes from the whole span: at -00:30 the hours are zero and could not carry it.
    return fmt::format("{}{:02}:{:02}", offset < TimeSpan() ? '-' : '+', std::abs(offset.hours()),
                       std::abs(offset.minutes()));
}

std::string FractionText(DateTime time) {
    return fmt::format(".{:07}", time.ticks() % TimeSpan::ticksPerSecond);
}

/// Takes the pieces of a date off the front of a text and remembers whether any was missing.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool atEnd() const { return _rest.empty(); }
    // Text left over after the last piece counts as a failure too.
    bool succeeded() const { return !_failed && atEnd(); }

    bool Accept(std::string_view anyOf) {
        if (atEnd() || anyOf.find(_rest.front()) == std::string_view::npos) return false;
        _rest.remove_prefix(1);
        return true;
    }

    // On missing or bad digits this notes the failure and still returns a number, so that callers
    // can read on and check once at the end.
    int Digits(std::size_t count) {
        const std::string_view digits = _rest.substr(0, count);
        const std::optional<unsigned> value = ParseInteger<unsigned>(digits);
        _rest.remove_prefix(digits.size());
        _failed |= digits.size() != count || !value;
        return static_cast<int>(value.value_or(0));
    }

    int DigitsAfter(std::string_view separator, std::size_t count) {
        _failed |= !Accept(separator);
        return Digits(count);
    }

    /// In ticks; digits past the seventh are dropped.
    std::int64_t Fraction() {
        // For ".25" this adds 2 * 1000000 and 5 * 100000 ticks. After the seventh digit the unit
        // is 0, so further digits are consumed but add nothing.
        std::int64_t unit = TimeSpan::ticksPerSecond / 10;
        std::int64_t ticks = Digits(1) * unit;
        while (!atEnd() && _rest.front() >= '0' && _rest.front() <= '9') {
            unit /= 10;
            ticks += Digits(1) * unit;
        }
        return ticks;
    }

    /// +hh, +hhmm or +hh:mm; empty when no sign follows.
    std::optional<TimeSpan> Offset() {
        const bool behind = Accept("-");
        if (!behind && !Accept("+")) return std::nullopt;
        const int hours = Digits(2);
        // A colon commits to minutes, and so does any text still left: "+05" means 300 minutes,
        // "+0530" and "+05:30" mean 330, and "+05:" fails.
        const int minutes = Accept(":") || !atEnd() ? Digits(2) : 0;
        _failed |= hours > maxOffsetHours || minutes > 59;
        return TimeSpan::FromMinutes((behind ? -1 : 1) * (hours * 60 + minutes));
    }

private:
    std::string_view _rest;
    bool _failed = false;
};

}  // namespace

// NaN gives an empty span. Infinite or huge counts are clamped first, because converting a double
// beyond the integer's range is undefined.
TimeSpan TimeSpan::FromUnits(double count, std::int64_t ticksPerUnit) {
    if (std::isnan(count)) return {};
    // Whole units are multiplied as integers: a double cannot hold every tick of a long span.
    const std::int64_t limit = maxTicks / ticksPerUnit + 1;
    double whole = 0;
    // Both parts keep the sign of the count: -1.5 splits into -1 and -0.5, so their ticks add up
    // correctly.
    const double part = std::modf(std::clamp(count, static_cast<double>(-limit), static_cast<double>(limit)), &whole);
    return TimeSpan(static_cast<std::int64_t>(whole) * ticksPerUnit +
                    std::llround(part * static_cast<double>(ticksPerUnit)));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind) {
    const std::optional<std::int64_t> ticks = TicksOf(year, month, day, hour, minute, second);
    if (!ticks) throw std::out_of_range("There is no such date and time");
    _ticks = *ticks;
}

DateTime DateTime::FromSystemTime(std::chrono::system_clock::time_point time) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::ticksPerSecond>>;
    // Rounds towards the past on both sides of 1970, where a plain cast would round earlier times
    // up.
    return DateTime(unixEpochTicks + std::chrono::floor<Ticks>(time.time_since_epoch()).count(), DateTimeKind::Utc);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner(Trim(text));
    const int year = scanner.Digits(4);
    const int month = scanner.DigitsAfter("-", 2);
    const int day = scanner.DigitsAfter("-", 2);

    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t fraction = 0;
    // A date alone means midnight. Once a time begins, hour and minute are required, while seconds
    // and their fraction may be absent.
    if (scanner.Accept("Tt ")) {
        hour = scanner.Digits(2);
        minute = scanner.DigitsAfter(":", 2);
        if (scanner.Accept(":")) {
            second = scanner.Digits(2);
            if (scanner.Accept(".,")) fraction = scanner.Fraction();
        }
    }
    const bool isUtc = scanner.Accept("Zz");
    // After a "Z" no offset is read, so one that follows is left over and fails the parse.
    const std::optional<TimeSpan> offset = isUtc ? std::nullopt : scanner.Offset();

    const std::optional<std::int64_t> ticks = TicksOf(year, month, day, hour, minute, second);
    // Failed pieces may have left plausible numbers behind, so valid ticks alone do not prove that
    // the text was good.
    if (!ticks || !scanner.succeeded()) return std::nullopt;
    const DateTime time(*ticks + fraction, isUtc ? DateTimeKind::Utc : DateTimeKind::Unspecified);
    // "12:00+02:00" becomes 10:00, which is not marked Local and is therefore taken as UTC when
    // converted. Text with an offset thus yields a Local time, not one in the zone it was written
    // in.
    return offset ? (time - *offset).ToLocalTime() : time;
}

int DateTime::year() const {
    return static_cast<int>(CalendarDate(*this).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day()));
}

TimeSpan DateTime::LocalUtcOffset() const {
    // For a Local time this is a first guess, looked up as if its ticks were UTC; it serves to get
    // near the true instant for the second look-up.
    const TimeSpan offset = OffsetAt(*this);
    // Local ticks are hours away from the instant they stand for, and the clocks may change in between.
    return _kind == DateTimeKind::Local ? OffsetAt(*this - offset) : offset;
}

DateTime DateTime::ToLocalTime() const {
    return _kind == DateTimeKind::Local ? *this : (*this + LocalUtcOffset()).WithKind(DateTimeKind::Local);
}

// An Unspecified time keeps its ticks and is merely marked as UTC, matching how `ToLocalTime`
// reads it.
DateTime DateTime::ToUniversalTime() const {
    return (_kind == DateTimeKind::Local ? *this - LocalUtcOffset() : *this).WithKind(DateTimeKind::Utc);
}

std::string DateTime::ToIso8601() const {
    std::string fraction = FractionText(*this);
    // Strips trailing zeros and then a bare point: ".0500000" becomes ".05". For ".0000000"
    // nothing is found, and `npos` + 1 wraps to 0, which leaves an empty text.
    fraction.resize(fraction.find_last_not_of(".0") + 1);
    return ToSortable() + fraction + ZoneText(*this);
}

std::string DateTime::ToFullIso8601() const {
    return ToSortable() + FractionText(*this) + ZoneText(*this);
}

// Fields run from largest to smallest at fixed widths, so comparing two such texts compares their
// times.
std::string DateTime::ToSortable() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year(), month(), day(), hour(), minute(), second());
}

}  // namespace crystalhold
