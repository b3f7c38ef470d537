/*
 * Splits an attack in two: TryAttack starts the animation and aims, and the damage event picks the
 * target again, reloads and fires.
 */
#include "battle/towers/wind_up_tower.h"

#include <utility>

namespace crystalhold {

void WindUpTower::Initialize(StageManager& stageMgr, const BattleTowerModel& battleTowerModel, Vec2i pos) {
    AttackTower::Initialize(stageMgr, battleTowerModel, pos);
    _windingUp = false;
    turretRenderer->SetEventCallback(damageEvent, [this] { OnDamageEvent(); });
}

UnitBase* WindUpTower::ChooseTarget() {
    return targetter->currentTarget();
}

void WindUpTower::TryAttack() {
    const UnitBase* target = ChooseTarget();
    // Reload is called only at the damage event, so calls during the wind-up get past this and
    // keep aiming.
    if (target == nullptr || isReloading()) return;

    // The last shot's animation may still be playing, and its event is spent.
    if (!std::exchange(_windingUp, true)) turretRenderer->IdleMotion();
    turretRenderer->StartAttackMotion();
    AimAt(*target);
}

void WindUpTower::OnDamageEvent() {
    _windingUp = false;
    UnitBase* target = ChooseTarget();
    // Without a target there is neither a shot nor a reload.
    if (target == nullptr) return;
    Reload();
    Attack(*target);
}

}  // namespace crystalhold
