#pragma once

#include "battle/projectiles/towers/target_projectile.h"
#include "battle/towers/upgrade_holders.h"

namespace crystalhold {

/// A thrown claw: a homing shot that starts at its tower, and carries what its hit needs to know to drag the target.
class HookProjectile final : public TargetProjectile {
public:
    void Initialize(Tower& tower, UnitBase& target, float damage, float speed, SpriteDirection direction,
                    const HookTowerUpgrade& upgrade, TowerHitCallback onHit) {
        _towerDirection = direction;
        _upgrade = upgrade;
        transform().SetPosition(tower.GetPosition());
        TargetProjectile::Initialize(tower, target, damage, speed, std::move(onHit));
    }

    SpriteDirection towerDirection() const { return _towerDirection; }
    const HookTowerUpgrade& upgrade() const { return _upgrade; }

private:
    SpriteDirection _towerDirection = SpriteDirection::Right;
    HookTowerUpgrade _upgrade;
};

}  // namespace crystalhold
