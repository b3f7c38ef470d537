#pragma once

#include "battle/projectiles/towers/tower_projectile.h"

namespace crystalhold {

class MonsterUnit;
class SpriteSequence;

/// A log that rolls straight up and hits each monster once, crediting nobody. It breaks at the end of its way or on
/// another tower, and is then destroyed and not pooled.
class LogProjectile final : public TowerProjectile, public TriggerListener {
public:
    SpriteSequence* move = nullptr;
    SpriteSequence* die = nullptr;

    /// `distance` is in world units.
    void Initialize(Tower& owner, float damage, float distance);

    /// For the end of `die`.
    void OnEndDie() { object().Destroy(); }

private:
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void RunOver(MonsterUnit& monster);
    void SetBroken(bool broken);

    float _distance = 0;
    float _moved = 0;
    bool _destoryed = false;
    std::vector<Handle<UnitBase>> _damaged;
};

}  // namespace crystalhold
