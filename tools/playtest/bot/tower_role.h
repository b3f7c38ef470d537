#pragma once

#include "foundation/record/tower_model.h"

namespace crystalhold {

/// What a player learns of a kind of tower by watching it: where it acts, and how much it is worth there.
struct TowerRole {
    enum class Area {
        Circle,     ///< All round, to its detection range.
        Square,     ///< A square as wide as its detection range.
        Footprint,  ///< What walks over it.
        Lane,       ///< Straight up the map, as wide as it is.
        Across,     ///< Away from its wall, as tall as it is.
        Towers,     ///< It strengthens the towers near it.
    };

    Area area = Area::Circle;

    /// The monsters that one attack hurts in a crowd, with slowing and pulling counted in.
    float victims = 1;

    /// Whether it hurts all within its area, so that twice the route through it is twice the harm. A tower that aims is
    /// busy as soon as anything is in range, and gains less from more.
    bool sweeps = false;

    static TowerRole Of(const TowerStaticData& data);

    /// Whether it acts on a point at `offset` cells from its centre.
    bool Covers(const TowerStaticData& data, Vec2 offset) const;
};

/// Roughly the damage that one such tower deals in a second, without upgrades; 0 for one that the tables lack.
float PowerOf(const TowerModel& tower);

}  // namespace crystalhold
