/*
 * Launches a straight flight for the enemy side. A hit deals the damage with a null attacker, and
 * both the hit and the end of the range release the shot.
 */
#include "battle/projectiles/monster_projectile.h"

#include "battle/projectiles/flights.h"
#include "battle/units/unit_base.h"

namespace crystalhold {

void MonsterProjectile::Initialize(Vec2 direction, float damage, float speed, float maxDistance) {
    const auto hit = [this, damage](UnitBase& unit) {
        unit.TakeDamage(damage, nullptr);
        Release();
    };
    AddProjComponent<ProjStraightMoveComponent>().Initialize(Faction::Enemy, direction, speed, maxDistance, hit,
                                                             [this] { Release(); });
}

}  // namespace crystalhold
