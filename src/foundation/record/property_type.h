#pragma once

namespace crystalhold {

/// The kinds of thing a player can be given or charged. Tables and saves hold the numbers.
enum class PropertyType {
    Dia = 0,
    Gold = 1,
    Energy = 2,
    Exp = 3,
    Scroll = 4,
    Tower = 5,  ///< Cards of one tower.
    Equip = 6,
    AD = 7,  ///< The ad-free flag. As a price: watching a rewarded ad.
    TalentCoin = 8,
    ATK = 9,  ///< Only an icon.
    HP = 10,  ///< Only an icon.
};

}  // namespace crystalhold
