#pragma once

#include "foundation/record/property_type.h"

namespace crystalhold {

/// One offer of the daily store.
struct DailyItemModel {
    PropertyType type = PropertyType::Dia;
    int amount = 0;
    int index = 0;  ///< The tower whose cards are on offer.
    PropertyType costType = PropertyType::Dia;
    int cost = 0;
    bool purchased = false;

    bool operator==(const DailyItemModel&) const = default;
};

}  // namespace crystalhold
