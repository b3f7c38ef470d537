#pragma once

#include <string>

#include "engine/math/vector.h"

namespace crystalhold {

/// Which tiles a tower stands on. A `Mix` tower blocks only its core.
enum class TowerTileType { Building = 0, Floor = 1, Wall = 2, Mix = 3 };

/// A row of the table "Tower". Ranges are in table units, footprints in tiles.
struct TowerStaticData {
    int keyIndex = 0;
    int rarity = 0;    ///< 0 normal, 1 rare, 2 legendary.
    float attack = 0;  ///< At level 1.
    float attack_speed = 0;
    float detect_range = 0;
    float attack_range = 0;
    float splash_range = 0;
    int row = 0;
    int column = 0;
    int c_row = -1;  ///< With `c_col`, the core of a `Mix` tower.
    int c_col = -1;
    TowerTileType tileType = TowerTileType::Building;
    std::string resource;  ///< The stem of its templates' names.

    Vec2i size() const { return {column, row}; }
    Vec2i colSize() const { return tileType == TowerTileType::Mix ? Vec2i(c_col, c_row) : size(); }
};

/// A row of the table "TowerGrade": the price of leaving `level`. A level without a row is the top one.
struct TowerGradeStaticData {
    int keyIndex = 0;
    int rarity = 0;
    int level = 0;
    int cost = -1;  ///< Gold.
    int requireCard = -1;
};

}  // namespace crystalhold
