/*
 * Holds what towers have in common: Initialize keeps a copy of the model and caches its row and
 * base values, the stat getters ask StageStatCalculator afresh at each call, and the fixed step
 * advances the buffs. The getters, effects and upgrades all go through the stage pointer that
 * Initialize sets, so none of them may be called before it.
 */
#include "battle/towers/tower.h"

#include "battle/model/stage_stat_calculator.h"
#include "battle/stage/stage_manager.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "foundation/record/tower_model.h"

namespace crystalhold {

namespace {

constexpr float rangeRefreshInterval = 1;

}  // namespace

void Tower::Initialize(StageManager& stageMgr, const BattleTowerModel& battleTowerModel, Vec2i pos) {
    _stageMgr = &stageMgr;
    bufList.SetStageManager(stageMgr);
    _battleTowerModel = battleTowerModel;
    _cellPos = pos;
    // Read through the copy stored above, so that assignment has to come first.
    _data = towerModel().data();
    _attackBase = towerModel().attack();
    _attackSpeedBase = towerModel().attackSpeed();
}

float Tower::attack() const {
    return StageStatCalculator::GetTowerAttack(stageMgr(), *this);
}

float Tower::directDamage() const {
    return StageStatCalculator::GetTowerDirectDamage(stageMgr(), *this);
}

float Tower::dotDamage() const {
    return StageStatCalculator::GetTowerDotDamage(stageMgr(), *this);
}

float Tower::attackSpeed() const {
    return StageStatCalculator::GetTowerAttackSpeed(stageMgr(), *this);
}

void Tower::OnFixedUpdate() {
    bufList.Update(Time::fixedDeltaTime);
}

EffectManager& Tower::effects() const {
    return *stageMgr().effectMgr;
}

HeldUpgrades Tower::upgrades() const {
    return HeldUpgrades(stageMgr().player());
}

Task<> Tower::RefreshRangeLater(bool forever) {
    do {
        // The wait precedes the first refresh too, so a caller that needs the range at once calls
        // RefreshRange itself.
        co_await Delay(rangeRefreshInterval);
        RefreshRange();
    } while (forever);
}

}  // namespace crystalhold
