#pragma once

#include <string>

namespace crystalhold {

/// What an inventory list puts first: the highest grade or the highest level.
enum class SortingType { Grade = 0, Level = 1 };

constexpr SortingType OtherSorting(SortingType type) {
    return type == SortingType::Grade ? SortingType::Level : SortingType::Grade;
}

std::string SortCaption(SortingType type);

}  // namespace crystalhold
