/*
 * Attack strikes at once and, with the double upgrade, arms a timer for a second strike. TryAttack
 * runs that timer down before the usual attempt, so the second strike does not wait for the
 * reload.
 */
#include "battle/towers/melee/spike_tower.h"

#include "engine/core/time.h"
#include "foundation/audio/audio_manager.h"

namespace crystalhold {

using enum UpgradeCustomAbility;

namespace {

constexpr float secondStrikeDelay = 0.3f;
constexpr float healthyFraction = 0.7f;

}  // namespace

void SpikeTower::Initialize(StageManager& stageMgr, const BattleTowerModel& battleTowerModel, Vec2i pos) {
    AttackTower::Initialize(stageMgr, battleTowerModel, pos);
    // A second strike left over from earlier use must not fire after a new start.
    _doubleAttackReady = false;
}

void SpikeTower::TryAttack() {
    if (_doubleAttackReady) {
        _doubleAttackTimer -= Time::fixedDeltaTime;
        if (_doubleAttackTimer <= 0) {
            _doubleAttackReady = false;
            // This calls Strike and not Attack, which would arm the timer again and make the
            // strikes endless.
            Strike();
        }
    }
    AttackTower::TryAttack();
}

void SpikeTower::Attack(UnitBase&) {
    if (upgrades().Has(Spike_Double)) {
        _doubleAttackReady = true;
        _doubleAttackTimer = secondStrikeDelay;
    }
    Strike();
}

void SpikeTower::Strike() {
    turretRenderer->IdleMotion();
    turretRenderer->StartAttackMotion();

    const HeldUpgrades held = upgrades();
    for (UnitBase* unit : targetter->list()) {
        if (held.Has(Spike_Slow)) {
            unit->AddBuf(UnitBufType::Slow, UnitBufDupCategory::SpikeTower, held.Duration(Spike_Slow),
                         held.Strengthened(Spike_Slow, Spike_SlowUp));
        }
        Hit(*unit, DamageAgainst(*unit), "SpikeHitEffect");
    }
    AudioManager::Play(AudioManager::Spike_Attack);
}

float SpikeTower::DamageAgainst(const UnitBase& unit) const {
    const HeldUpgrades held = upgrades();
    const auto fullHp = static_cast<float>(unit.maxHp);
    // Health is judged before the hit. With 100 full health, 70 left still counts as healthy, and
    // upgrade values of 0.05 and 0.02 add 7 damage. The second strike judges anew and may find the
    // bonus gone.
    const bool isHealthy = static_cast<float>(unit.hp) >= healthyFraction * fullHp;
    if (!isHealthy || !held.Has(Spike_TargetHp70Attack)) return directDamage();
    return directDamage() + (held.Value(Spike_TargetHp70Attack) + held.Value(Spike_TargetHp70AttackUp)) * fullHp;
}

}  // namespace crystalhold
