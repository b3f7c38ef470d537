#pragma once

#include "battle/towers/attack_tower.h"

namespace crystalhold {

class BoxCollider;

/// A tower on a wall, which faces away from it and attacks what is in a box in front of it.
class TowerFlipable : public AttackTower {
public:
    BoxCollider* boxCollider = nullptr;

    SpriteDirection direction() const { return _direction; }

    /// Mirrors the whole tower, whose art and box point left. Ignores a value outside the enumeration.
    virtual void SetDirection(SpriteDirection direction);

protected:
    /// The length of the box, in world units.
    void SetReach(float reach) const;

private:
    SpriteDirection _direction = SpriteDirection::Right;
};

}  // namespace crystalhold
