#pragma once

#include "foundation/record/property_type.h"

namespace crystalhold {

/// A row of the table "Level": what completes one account level, and what that pays.
struct LevelStaticData {
    int keyIndex = 0;  ///< The level, from 0.
    int level = 0;     ///< No rule reads it.
    int exp = 0;
    int reward = 0;  ///< A reward id.
};

/// A row of the table "Reward". The rows that share a `rewardId` make one bundle.
struct RewardStaticData {
    int keyIndex = 0;
    int rewardId = 0;
    int seq = 0;  ///< No rule reads it.
    PropertyType itemType = PropertyType::Dia;
    int itemId = 0;  ///< No rule reads it, so a bundle cannot name a tower or an item.
    int value = 0;
};

}  // namespace crystalhold
