#pragma once

#include "battle/towers/attack_tower.h"

namespace crystalhold {

class BoxCollider;
class SpriteRenderer;

/// A floor field that crushes every monster in it, and pulls each towards its middle once. A range upgrade reaches it
/// only when it is moved.
class GravityTower : public AttackTower {
public:
    BoxCollider* boxCollider = nullptr;
    SpriteRenderer* fieldRenderer = nullptr;  ///< Sliced to the size of the field.

private:
    void RefreshRange() override;
    void Attack(UnitBase& target) override;

    void Crush(UnitBase& unit);
    bool HasPulled(const UnitBase& unit) const;
    void Pull(UnitBase& unit) const;
};

}  // namespace crystalhold
