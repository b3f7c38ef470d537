#pragma once

#include "battle/effects/pool_object_base.h"
#include "battle/towers/tower.h"

namespace crystalhold {

/// A bomb that explodes once: when the animation of its `missileEffect` says so, or without one after `bombDelay`.
class BombObject final : public SpecialObjectBase {
public:
    GameObject* missileEffect = nullptr;  ///< Optional; shown until the explosion.
    GameObject* bombEffect = nullptr;     ///< Optional; shown from the explosion on.
    float bombEffectRadius = 1;           ///< As drawn, in world units. It is scaled to the blast.
    float bombDelay = 0;                  ///< Seconds.

    /// `radius` is in table units.
    void Initialize(Tower& tower, float damage, float radius);

    /// For the template's animations: the explosion, and the end of its picture.
    void OnDamageEvent();
    void OnEndEvent() { Release(); }

private:
    void FixedUpdate() override;

    void SetExploded(bool exploded);
    void HurtMonsters(const HeldUpgrades& held) const;
    void RallyTowers(const HeldUpgrades& held) const;

    Handle<Tower> _tower;
    float _damage = 0;
    float _radius = 0;
    float _rallyRange = 0;  ///< Table units. No upgrade widens it.
    float _elapsedTime = 0;
    bool _onDamage = false;  ///< It has exploded.
};

}  // namespace crystalhold
