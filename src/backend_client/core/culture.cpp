#include "backend_client/core/culture.h"

#include <array>

#include "engine/platform/application.h"
#include "engine/text/format.h"

namespace Korvane::PelGameV2::Core {
namespace {

struct Culture {
    std::array<std::string_view, 7> dayNames;
    /// The places: 0 year, 1 month, 2 day, 3 hour of 24, 4 minutes and seconds, 5 hour of 12, 6 half of the day.
    std::string_view dateTimePattern;
    std::array<std::string_view, 2> halvesOfDay;
};

constexpr std::array<std::string_view, 7> chineseDayNames{"星期日", "星期一", "星期二", "星期三",
                                                          "星期四", "星期五", "星期六"};

constexpr Culture english{{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
                          "{1}/{2}/{0:D4} {5}:{4} {6}",
                          {"AM", "PM"}};
constexpr Culture korean{{"일요일", "월요일", "화요일", "수요일", "목요일", "금요일", "토요일"},
                         "{0:D4}-{1:D2}-{2:D2} {6} {5}:{4}",
                         {"오전", "오후"}};
constexpr Culture japanese{{"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"},
                           "{0:D4}/{1:D2}/{2:D2} {3}:{4}"};
constexpr Culture simplifiedChinese{chineseDayNames, "{0:D4}/{1}/{2} {3}:{4}"};
constexpr Culture traditionalChinese{chineseDayNames, "{0:D4}/{1}/{2} {6} {5:D2}:{4}", {"上午", "下午"}};

const Culture& CurrentCulture() {
    using enum crystalhold::SystemLanguage;
    switch (crystalhold::Application::systemLanguage()) {
        case Korean: return korean;
        case Japanese: return japanese;
        case Chinese:
        case ChineseSimplified: return simplifiedChinese;
        case ChineseTraditional: return traditionalChinese;
        default: return english;
    }
}

}  // namespace

std::string_view LocalDayName(crystalhold::DayOfWeek day) {
    return CurrentCulture().dayNames.at(static_cast<std::size_t>(day));
}

std::string LocalDateTimeText(crystalhold::DateTime time) {
    const Culture& culture = CurrentCulture();
    return crystalhold::Format(culture.dateTimePattern, time.year(), time.month(), time.day(), time.hour(),
                               crystalhold::Format("{0:00}:{1:00}", time.minute(), time.second()),
                               (time.hour() + 11) % 12 + 1, culture.halvesOfDay[time.hour() / 12]);
}

}  // namespace Korvane::PelGameV2::Core
