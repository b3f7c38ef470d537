/*
 * Runs the attack cycle of a tower: each fixed step shortens the wait, then TryAttack strikes the
 * current target and starts the next wait. Derived towers supply Attack and use the helpers for
 * aiming, muzzle positions and hits.
 */
#include "battle/towers/attack_tower.h"

#include <algorithm>

#include "battle/stage/stage_manager.h"
#include "battle/towers/renderers/direction8_renderer.h"
#include "engine/core/time.h"

namespace crystalhold {

namespace {

constexpr float barrelLength = 0.5f;

}  // namespace

void AttackTower::Initialize(StageManager& stageMgr, const BattleTowerModel& battleTowerModel, Vec2i pos) {
    Tower::Initialize(stageMgr, battleTowerModel, pos);
    _waitTimer = 0;
    turretRenderer->Initialize();
    RefreshRange();
}

void AttackTower::OnFixedUpdate() {
    if (!stageMgr().isPlaying()) return;
    // Clamped at zero, where isReloading turns false. An attack speed of 2 gives a wait of 0.5
    // seconds.
    _waitTimer = std::max(0.0f, _waitTimer - Time::fixedDeltaTime);
    TryAttack();
    Tower::OnFixedUpdate();
}

void AttackTower::TryAttack() {
    UnitBase* target = targetter->currentTarget();
    // Without a target the wait is not restarted, so a rested tower strikes in the first step that
    // finds one.
    if (target == nullptr || isReloading()) return;
    Attack(*target);
    Reload();
}

void AttackTower::AimAt(const UnitBase& target) const {
    turretRenderer->SetDirectionByVector(target.GetPosition() - GetPosition());
}

Vec2 AttackTower::MuzzlePosition(const UnitBase& target) const {
    const Direction8Renderer* head = turretRenderer->headIdle;
    return MuzzlePosition(head != nullptr ? head->transform().position() : GetPosition(), target);
}

Vec2 AttackTower::MuzzlePosition(Vec2 base, const UnitBase& target) {
    // From a base at (0, 0), a target at (3, 4) puts the muzzle at (0.3, 0.4).
    return base + Normalized(target.GetPosition() - base) * barrelLength;
}

void AttackTower::Hit(UnitBase& victim, float damage, std::string_view effectName) {
    victim.TakeDamage(damage, this);
    effects().CreateHitEffect(victim, effectName);
}

}  // namespace crystalhold
