/*
 * Burns everything in the targetter's list with one stretched flame, and can leave the victims
 * alight. Attack deals the direct hits and then lights the burns; OnKill later checks for such a
 * burn and may turn the death into a blast around the victim.
 */
#include "battle/towers/melee/flame_shot_tower.h"

#include "battle/units/monster_unit.h"
#include "battle/units/utils.h"
#include "foundation/audio/audio_manager.h"

namespace crystalhold {

using enum UpgradeCustomAbility;

namespace {

constexpr float blastRange = 1;  ///< Table units.

}  // namespace

void FlameShotTower::Initialize(StageManager& stageMgr, const BattleTowerModel& battleTowerModel, Vec2i pos) {
    TowerFlipable::Initialize(stageMgr, battleTowerModel, pos);
    attackEffect->SetActive(false);
}

void FlameShotTower::RefreshRange() {
    const float reach = (data().detect_range + upgrades().Value(Flame_RangeUp)) * Utils::distancePerUnit;
    SetReach(reach);

    Transform& flame = attackEffect->transform();
    // Only the length is stretched. With a reach of 3, a nozzle at x = 0.5 and a flameLength of 2,
    // the scale is 1.75.
    flame.SetLocalScale({(reach + flame.localPosition().x) / flameLength, 1});
}

void FlameShotTower::Attack(UnitBase&) {
    turretRenderer->StartAttackMotion();
    // Switched off first so that the flame starts afresh even if the last one is still showing.
    attackEffect->SetActive(false);
    attackEffect->SetActive(true);

    // The burns come after all the hits, so that an attack never sets off the fire that it has just lit.
    const std::vector<UnitBase*> targets = targetter->list();
    // Both loops walk a copy, so they cover the same units even if the targetter's list changes
    // during the hits.
    for (UnitBase* unit : targets) Hit(*unit, directDamage(), "FlameHitEffect");
    if (upgrades().Has(Flame_Burn)) {
        for (UnitBase* unit : targets) Ignite(*unit);
    }
    AudioManager::Play(AudioManager::Fire_Attack);
}

void FlameShotTower::Ignite(UnitBase& unit) {
    const HeldUpgrades held = upgrades();
    UnitBuf* burn = unit.AddBuf(UnitBufType::FlameBurn, UnitBufDupCategory::FlameTower, held.Duration(Flame_Burn),
                                held.Strengthened(Flame_Burn, Flame_BurnUp) * dotDamage());
    // AddBuf can return null, and then there is no burn to put this tower's name to.
    if (burn != nullptr) burn->SetCaster(this);
}

void FlameShotTower::OnKill(UnitBase& target) {
    const HeldUpgrades held = upgrades();
    if (!held.Has(Flame_Explosion) || !target.bufList.HasBuf(UnitBufType::FlameBurn)) return;

    const float range = blastRange + held.Value(Flame_ExplosionUp);
    for (MonsterUnit* monster : Utils::GetMonsterListInRange(target.GetPosition(), range)) {
        // The blast lights no burns itself, so a chain of explosions runs only through monsters
        // that are already burning.
        monster->TakeDamage(directDamage() * held.Value(Flame_Explosion), this);
    }
    effects().CreateEffect("MissileHitEffect", target.GetPosition());
}

}  // namespace crystalhold
