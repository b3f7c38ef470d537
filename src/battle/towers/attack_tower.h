#pragma once

#include <string_view>

#include "battle/effects/effect_manager.h"
#include "battle/towers/renderers/tower_renderer.h"
#include "battle/towers/tower.h"
#include "battle/units/unit_targetter.h"

namespace crystalhold {

/// A tower that attacks whenever it has a target and has waited out its interval, while the stage is being played.
class AttackTower : public Tower {
public:
    /// Leaves it idle and ready to attack, with its range computed.
    void Initialize(StageManager& stageMgr, const BattleTowerModel& battleTowerModel, Vec2i pos) override;

protected:
    /// In every step, after the wait has run down. This one attacks the current target, if the wait is over,
    /// and reloads.
    virtual void TryAttack();
    virtual void Attack(UnitBase& target) = 0;

    /// Starts the next interval. A later change of the attack speed leaves it as it is.
    void Reload() { _waitTimer = 1 / attackSpeed(); }
    bool isReloading() const { return _waitTimer > 0; }

    /// Turns the head, if there is one.
    void AimAt(const UnitBase& target) const;

    /// Where a shot at `target` appears: a barrel's length from the head, or from `base`.
    Vec2 MuzzlePosition(const UnitBase& target) const;
    static Vec2 MuzzlePosition(Vec2 base, const UnitBase& target);

    /// Damage that credits this tower, and its effect.
    void Hit(UnitBase& victim, float damage, std::string_view effectName = EffectManager::hitEffect);

    float _waitTimer = 0;  ///< Seconds.

private:
    void OnFixedUpdate() final;
};

}  // namespace crystalhold
