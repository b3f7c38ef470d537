#pragma once

#include "battle/projectiles/towers/tower_projectile.h"

namespace crystalhold {

/// What a hit does. `tower` is null when it has left the map meanwhile.
using TowerHitCallback = std::function<void(UnitBase& target, StageManager& stageMgr, Tower* tower, float damage)>;

/// A homing shot whose launcher says what its hit does.
class TargetProjectile : public TowerProjectile {
public:
    void Initialize(Tower& tower, UnitBase& target, float damage, float speed, TowerHitCallback onHit);
};

}  // namespace crystalhold
