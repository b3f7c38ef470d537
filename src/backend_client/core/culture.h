#pragma once

#include <string>
#include <string_view>

#include "engine/text/date_time.h"

// Days and dates as the device's language writes them. Languages that are not known here get English.

namespace Korvane::PelGameV2::Core {

std::string_view LocalDayName(crystalhold::DayOfWeek day);

/// Such as "3/5/2024 6:07:08 PM".
std::string LocalDateTimeText(crystalhold::DateTime time);

}  // namespace Korvane::PelGameV2::Core
