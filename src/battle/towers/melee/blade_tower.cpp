/*
 * Cuts all living monsters within reach of the tower whenever the targetter reports a target. That
 * target only sets off the attack; the victims come from a separate search with the splash range.
 * Each victim is either executed outright or may start to bleed and then takes the direct damage.
 */
#include "battle/towers/melee/blade_tower.h"

#include "battle/units/monster_unit.h"
#include "battle/units/utils.h"
#include "engine/physics/collider.h"
#include "foundation/audio/audio_manager.h"

namespace crystalhold {

using enum UpgradeCustomAbility;

void BladeTower::Initialize(StageManager& stageMgr, const BattleTowerModel& battleTowerModel, Vec2i pos) {
    AttackTower::Initialize(stageMgr, battleTowerModel, pos);
    _attackCount = 0;
}

void BladeTower::RefreshRange() {
    circleCollider->SetRadius(data().detect_range * Utils::distancePerUnit);
}

void BladeTower::TryAttack() {
    AttackTower::TryAttack();
    // Still not reloading means that the wait is over and nothing was attacked, so the blade comes
    // to rest.
    if (!isReloading()) turretRenderer->IdleMotion();
}

void BladeTower::Attack(UnitBase&) {
    // The counter is raised first, so the wide sweeps are attacks 2, 5, 8 and so on.
    const bool isWideSweep = ++_attackCount % 3 == 2;
    const float range = data().splash_range + (isWideSweep ? upgrades().Value(Blade_Fan) : 0);

    turretRenderer->StartAttackMotion();
    // The range is in table units: the search below takes it as it is, but the picture needs world
    // units.
    sweep->transform().SetLocalScale(range * Utils::distancePerUnit / sweepRadius);
    sweep->SetActive(true);
    for (MonsterUnit* monster : Utils::GetMonsterListInRange(GetPosition(), range)) {
        if (!monster->isDead) Strike(*monster);
    }
    AudioManager::Play(AudioManager::Cutter_On);
}

void BladeTower::Strike(UnitBase& monster) {
    const HeldUpgrades held = upgrades();
    if (held.Has(Blade_Excution)) {
        const float threshold = held.Value(Blade_Excution) + held.Value(Blade_ExcutionUp);
        // With a total of 0.15, a monster of 200 maximum hp dies at 30 or less.
        if (static_cast<float>(monster.hp) <= threshold * static_cast<float>(monster.maxHp)) {
            return monster.Die(nullptr);
        }
    }
    if (held.Roll(Blade_Bleed)) {
        monster.AddBuf(UnitBufType::Bleed, held.Duration(Blade_Bleed),
                       held.Strengthened(Blade_Bleed, Blade_BleedUp) * dotDamage());
    }
    Hit(monster, directDamage(), "BladeHitEffect");
}

}  // namespace crystalhold
