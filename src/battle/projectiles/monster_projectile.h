#pragma once

#include "battle/projectiles/projectile_base.h"

namespace crystalhold {

/// A monster's shot: flies straight and hurts the first unit of the player in its way, whichever was aimed at.
class MonsterProjectile final : public ProjectileBase {
public:
    /// World units.
    void Initialize(Vec2 direction, float damage, float speed, float maxDistance);
};

}  // namespace crystalhold
