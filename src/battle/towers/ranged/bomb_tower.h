#pragma once

#include "battle/towers/attack_tower.h"
#include "engine/render/sprite.h"

namespace crystalhold {

class CircleCollider;
class SpriteRenderer;

/// Counts down once a monster is near, and then sets off a bomb where it stands. Moving it does not stop the count.
class BombTower : public AttackTower {
public:
    CircleCollider* circleCollider = nullptr;
    SpriteRenderer* countRenderer = nullptr;
    SpriteFrames countSprites;  ///< From 0 upwards.

    /// In one art version the attack motion throws the bomb; in the others it is the burning of the fuse.
    static bool AttackMotionThrows();

    /// Whether the countdown runs, and its seconds left.
    bool preDelay() const { return _preDelay; }
    float preDelayTimer() const { return _preDelayTimer; }

private:
    void RefreshRange() override;
    void TryAttack() override;
    void Attack(UnitBase& target) override;

    void CountDown();
    void ShowCount(int index) const;
    void Launch();

    bool _preDelay = false;
    float _preDelayTimer = 0;
    int _lastCount = -1;
};

}  // namespace crystalhold
