/*
 * ChooseTarget prefers the nearest unit that the running volley has not shot at, and Attack fires
 * and then rolls for one more shot. The list of past targets links the two: a won roll extends it,
 * a lost one empties it.
 */
#include "battle/towers/ranged/missile_tower.h"

#include "battle/projectiles/towers/missile_projectile.h"
#include "battle/stage/stage_manager.h"
#include "battle/units/unit_search.h"
#include "battle/units/utils.h"
#include "engine/physics/collider.h"
#include "foundation/audio/audio_manager.h"

namespace crystalhold {

using enum UpgradeCustomAbility;

namespace {

constexpr float missileSpeed = 15;
constexpr float volleyInterval = 0.1f;

}  // namespace

void MissileTower::RefreshRange() {
    circleCollider->SetRadius(data().attack_range * Utils::distancePerUnit);
}

UnitBase* MissileTower::ChooseTarget() {
    const auto isFresh = [this](const UnitBase* unit) { return !Holds(_multishotTargets, unit); };
    const std::vector<UnitBase*> inRange = targetter->list();
    UnitBase* target = NearestUnit(inRange, GetPosition(), isFresh);
    // Once all in range have been shot at, the nearest is taken again.
    if (target == nullptr) target = NearestUnit(inRange, GetPosition(), [](const UnitBase*) { return true; });
    // Still null means that nothing is in range, so the volley is forgotten.
    if (target == nullptr) _multishotTargets.clear();
    return target;
}

void MissileTower::Attack(UnitBase& target) {
    if (auto* missile = stageMgr().CreateProjectile<MissileProjectile>("MissileProjectile")) {
        missile->transform().SetPosition(MuzzlePosition(target));
        missile->Initialize(*this, target, directDamage(), missileSpeed);
    }
    AudioManager::Play(AudioManager::Missile_Attack);

    // Every shot rolls anew, so a volley has no fixed length.
    if (upgrades().Roll(Missile_Double, Missile_DoubleUp)) {
        _multishotTargets.emplace_back(&target);
        _waitTimer = volleyInterval;
    } else {
        _multishotTargets.clear();
    }
}

}  // namespace crystalhold
