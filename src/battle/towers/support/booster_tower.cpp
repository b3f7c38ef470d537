/*
 * Renews the buffs of the units on the targetter's list at every fixed step, and shows through the
 * beam and the turret's motion whether there was one. The range is worked out once at
 * initialisation and then again by the routine that OnEnable starts.
 */
#include "battle/towers/support/booster_tower.h"

#include "battle/towers/renderers/tower_renderer.h"
#include "battle/towers/support/booster_tower_line.h"
#include "battle/units/unit_targetter.h"
#include "battle/units/utils.h"
#include "engine/physics/collider.h"

namespace crystalhold {

using enum UpgradeCustomAbility;

namespace {

constexpr float boostSeconds = 10;

}  // namespace

void BoosterTower::Initialize(StageManager& stageMgr, const BattleTowerModel& battleTowerModel, Vec2i pos) {
    Tower::Initialize(stageMgr, battleTowerModel, pos);
    targetter->SetValidTargetChecker(&UnitTargetter::ValidChecker_playerCharacter);
    RefreshRange();
}

void BoosterTower::RefreshRange() {
    // Range buffs are added before the scaling, so they count in table units like the row's own
    // range.
    circleCollider->SetRadius((data().attack_range + bufList.GetRangeAdder()) * Utils::distancePerUnit);
}

void BoosterTower::OnFixedUpdate() {
    const UnitBase* boosted = nullptr;
    for (UnitBase* hero : targetter->list()) {
        Boost(*hero);
        // The last unit on the list gets the beam. An empty list leaves null, which hides the beam
        // and idles the turret.
        boosted = hero;
    }

    if (line != nullptr) line->UpdateLine(boosted);
    if (boosted != nullptr) {
        turretRenderer->StartAttackMotion();
    } else {
        turretRenderer->IdleMotion();
    }
    Tower::OnFixedUpdate();
}

void BoosterTower::Boost(UnitBase& hero) const {
    const HeldUpgrades held = upgrades();
    // An upgrade worth 5 makes each buff last 15 seconds from the step that gives it.
    const float duration = boostSeconds + held.Value(Booster_DurationUp);
    const auto give = [&](UnitBufType type, float value) {
        hero.AddBuf(type, UnitBufDupCategory::BoosterTower, duration, value);
    };

    // The attack buff needs no upgrade, while the three below are given only when their upgrade is
    // held.
    give(UnitBufType::AttackUp, attack() + held.Value(Booster_AtkBufUp));
    if (held.Has(Booster_AtkSpeedBuf)) give(UnitBufType::AttackSpeedUp, held.Value(Booster_AtkSpeedBuf));
    if (held.Has(Booster_MoveSpeedBuf)) give(UnitBufType::MoveSpeedUp, held.Value(Booster_MoveSpeedBuf));
    if (held.Has(Booster_HpRegen)) give(UnitBufType::HpRegenUp, held.Value(Booster_HpRegen));
}

}  // namespace crystalhold
