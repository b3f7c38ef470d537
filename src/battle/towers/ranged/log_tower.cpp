/*
 * Each attack starts a routine that rolls one log, or two in turn with the multishot upgrade. The
 * trigger box and the length of the roll both come from _range, so RefreshRange has to run before
 * a log is sent.
 */
#include "battle/towers/ranged/log_tower.h"

#include "battle/projectiles/towers/log_projectile.h"
#include "battle/stage/stage_manager.h"
#include "battle/units/utils.h"
#include "engine/core/wait.h"
#include "engine/physics/collider.h"
#include "foundation/audio/audio_manager.h"

namespace crystalhold {

using enum UpgradeCustomAbility;

namespace {

constexpr float windUpSeconds = 0.3f;
constexpr Vec2 rampEnd{0, Utils::distancePerUnit};

/// A log stops short of the lane's end. The tables are tuned to that.
constexpr float rolledShareOfLane = 0.64f;

}  // namespace

void LogTower::RefreshRange() {
    _range = (data().detect_range + upgrades().Value(Log_RangeUp) + bufList.GetRangeAdder()) * Utils::distancePerUnit;
    boxCollider->SetSize({static_cast<float>(data().column) * Utils::distancePerUnit, _range});
    // Half the length as offset puts the near edge at the tower, so the box covers only the lane
    // above it.
    boxCollider->SetOffset({0, _range / 2});
}

Task<> LogTower::Fire() {
    co_await RollLog();
    // The second log has its own wind-up, so it follows the first by 0.3 seconds.
    if (upgrades().Has(Log_Multishot)) co_await RollLog();
}

Task<> LogTower::RollLog() {
    turretRenderer->StartAttackMotion();
    co_await Delay(windUpSeconds);
    if (auto* log = stageMgr().CreateProjectile<LogProjectile>("LogProjectile")) {
        log->transform().SetPosition(GetPosition() + rampEnd);
        log->Initialize(*this, directDamage(), _range * rolledShareOfLane);
    }
    AudioManager::Play(AudioManager::Log_Attack);
}

}  // namespace crystalhold
