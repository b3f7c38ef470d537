#pragma once

#include "battle/projectiles/projectile_base.h"

namespace crystalhold {

class BoxCollider;
class CharacterUnit;
class UnitBase;

/// The hero's arrow: follows its target.
class WeaponTargetProjectile final : public ProjectileBase {
public:
    /// `speed` is in world units a second.
    void Initialize(CharacterUnit& character, UnitBase& target, float damage, float speed);
};

/// The lance's wave: flies towards where its target stood, and hurts everything on its way once.
class Weapon4Projectile final : public ProjectileBase {
public:
    BoxCollider* boxCollider = nullptr;

    /// `speed` and `range` are in world units, `width` in table units.
    void Initialize(CharacterUnit& character, const UnitBase& target, float damage, float speed, float range,
                    float width);

private:
    void Hit(UnitBase& unit);

    Handle<CharacterUnit> _character;
    float _damage = 0;
    std::vector<Handle<UnitBase>> _damagedList;
};

}  // namespace crystalhold
