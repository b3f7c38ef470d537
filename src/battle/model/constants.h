#pragma once

#include <array>

#include "engine/math/color.h"

namespace crystalhold {

/// Values that the lobby shares with the battle.
struct Constants {
    static constexpr Color buttonClickedColor{0.6886792f, 0.6886792f, 0.6886792f, 1};

    /// The level of an owned tower at which each of its five upgrades opens.
    static constexpr std::array towerUpgradeLevel{1, 2, 3, 5, 7};
    static constexpr int towerMax = 5;
};

}  // namespace crystalhold
