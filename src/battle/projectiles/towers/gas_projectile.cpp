/*
 * Flies a shell to its target and leaves a poison cloud where it ends; reaching the target and
 * losing it both lead to `Burst`.
 */
#include "battle/projectiles/towers/gas_projectile.h"

#include "battle/projectiles/areas/poison_area.h"
#include "battle/stage/stage_manager.h"
#include "foundation/audio/audio_manager.h"

namespace crystalhold {

void GasProjectile::Initialize(Tower& tower, UnitBase& target, float damage, float baseSplashRange,
                               const GasTowerUpgrade& upgrade, float speed) {
    Arm(tower, damage);
    _baseSplashRange = baseSplashRange;
    _upgrade = upgrade;
    AddProjComponent<ProjTargetMoveComponent>().Initialize(
        &target, speed, [this](const UnitBase&) { Burst(); }, [this] { Burst(); });
}

void GasProjectile::Burst() {
    // `poisonAreaUp` selects the bigger template and also widens the radius: a base of 3 with a
    // value of 1 gives 4 table units. If no cloud is created, the sound and the release still
    // follow.
    const bool isBig = _upgrade.poisonAreaUp != nullptr;
    if (auto* cloud = stageMgr().CreateSpecialObject<PoisonArea>(isBig ? "PoisonBigArea" : "PoisonArea")) {
        cloud->transform().SetPosition(transform().position());
        cloud->Initialize(_damage, _baseSplashRange + ValueOf(_upgrade.poisonAreaUp), _upgrade);
    }
    AudioManager::Play(AudioManager::Gas_Hit);
    Release();
}

}  // namespace crystalhold
