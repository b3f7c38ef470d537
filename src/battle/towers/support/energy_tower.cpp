#include "battle/towers/support/energy_tower.h"

#include "battle/stage/stage_manager.h"
#include "battle/stage/tower_manager.h"
#include "battle/towers/renderers/tower_renderer.h"
#include "battle/units/utils.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"

namespace crystalhold {

using enum UpgradeCustomAbility;

namespace {

constexpr float pulseInterval = 5;

/// Each buff outlasts the wait for the next, so it never lapses while the tower is in range.
constexpr float buffInterval = 0.2f;
constexpr float buffSeconds = 0.3f;

}  // namespace

void EnergyTower::OnFixedUpdate() {
    if (_waitTimer <= 0) {
        turretRenderer->StartAttackMotion();
        if (bufEffect != nullptr) bufEffect->SetActive(true);
        _waitTimer = pulseInterval;
    } else {
        _waitTimer -= Time::fixedDeltaTime;
    }
    Tower::OnFixedUpdate();
}

void EnergyTower::FindTowers() {
    _towerListExceptNearest.clear();
    _nearestTower = nullptr;

    const float range = data().attack_range + upgrades().Value(Energy_RangeUp);
    for (Tower* tower : stageMgr().towerMgr->towerList()) {
        // Other towers scale their range, and this one the distance. Its row is tuned to that.
        if (tower == this || DistanceTo(*tower) * Utils::distancePerUnit > range) continue;
        _towerListExceptNearest.emplace_back(tower);
        if (_nearestTower == nullptr || DistanceTo(*tower) < DistanceTo(*_nearestTower)) _nearestTower = tower;
    }
    std::erase(_towerListExceptNearest, _nearestTower.get());
}

Task<> EnergyTower::PowerTowers() {
    while (true) {
        co_await Delay(buffInterval);
        for (Tower* tower : _towerListExceptNearest) {
            if (tower != nullptr) Power(*tower, false);
        }
        if (_nearestTower != nullptr) Power(*_nearestTower, true);
    }
}

void EnergyTower::Power(Tower& tower, bool isNearest) const {
    const HeldUpgrades held = upgrades();
    const float attackBonus = attack() + (isNearest ? held.Value(Energy_NearAtkBuf) : 0);
    const float speedBonus = held.Value(Energy_AtkSpeedBufUp) + (isNearest ? held.Value(Energy_NearAtkSpeedBuf) : 0);
    const auto category = isNearest ? UnitBufDupCategory::EnergyTower : UnitBufDupCategory::None;

    // The nearest shows no effect of its own. One that it had among the others stays, since the category is the same.
    if (isNearest) {
        tower.AddBuf(UnitBufType::AttackUp, UnitBufDupCategory::EnergyTower, buffSeconds, attackBonus);
    } else {
        tower.AddBufWithEffect(UnitBufType::AttackUp, UnitBufDupCategory::EnergyTower, "AttackUpEffect", buffSeconds,
                               attackBonus);
    }
    if (isNearest || speedBonus > 0) tower.AddBuf(UnitBufType::AttackSpeedUp, category, buffSeconds, speedBonus);
    if (held.Has(Energy_RangeBuf)) {
        tower.AddBuf(UnitBufType::RangeUp, category, buffSeconds, held.Value(Energy_RangeBuf));
    }
}

}  // namespace crystalhold
