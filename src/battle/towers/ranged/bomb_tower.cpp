/*
 * Attack only starts a countdown, which TryAttack then runs in place of the base attempt until
 * Launch ends it. Damage, splash range and position are read at the launch, so whatever changes
 * during the count still matters.
 */
#include "battle/towers/ranged/bomb_tower.h"

#include <algorithm>

#include "battle/projectiles/areas/bomb_object.h"
#include "battle/stage/stage_manager.h"
#include "battle/units/utils.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/world/sprite_renderer.h"
#include "foundation/audio/audio_manager.h"

namespace crystalhold {

namespace {

constexpr float countdownSeconds = 10;

/// The display's full scale. It is more than the countdown, so the highest number only flashes.
constexpr float displaySeconds = 11;

}  // namespace

bool BombTower::AttackMotionThrows() {
    return AssetLoader::Version() == AssetVersion::Version3;
}

void BombTower::RefreshRange() {
    circleCollider->SetRadius(data().detect_range * Utils::distancePerUnit);
}

void BombTower::TryAttack() {
    // The base attempt is skipped while the count runs, so no second attack can restart the timer.
    if (_preDelay) return CountDown();
    ShowCount(0);
    AttackTower::TryAttack();
}

void BombTower::Attack(UnitBase&) {
    _preDelay = true;
    _preDelayTimer = countdownSeconds;
    if (!AttackMotionThrows()) turretRenderer->StartAttackMotion();
}

void BombTower::CountDown() {
    _preDelayTimer -= Time::fixedDeltaTime;

    const int highest = std::max(0, static_cast<int>(countSprites.size()) - 1);
    // With 11 pictures the highest index is 10: 9.95 seconds left give 9.05, rounded up to 10, and
    // from 9.9 seconds on the display shows 9. Picture 0 comes only when the time is up.
    const float count = std::ceil(_preDelayTimer * static_cast<float>(highest) / displaySeconds);
    const int index = std::clamp(SaturateToInt(count), 0, highest);
    ShowCount(index);
    // The exchange stores the new number and returns the old one, so the sound plays once for each
    // change and not on each step.
    if (std::exchange(_lastCount, index) != index) AudioManager::Play(AudioManager::Bomb_Count);

    if (_preDelayTimer <= 0) Launch();
}

void BombTower::ShowCount(int index) const {
    if (!countSprites.empty()) countRenderer->sprite = countSprites[index];
}

void BombTower::Launch() {
    // Cleared first, so the countdown ends even if no bomb can be created.
    _preDelay = false;
    if (auto* bomb = stageMgr().CreateSpecialObject<BombObject>("BombObject")) {
        bomb->transform().SetPosition(GetPosition());
        bomb->Initialize(*this, directDamage(),
                         data().splash_range + upgrades().Value(UpgradeCustomAbility::Bomb_SplashUp));
    }
    if (AttackMotionThrows()) {
        turretRenderer->StartAttackMotion();
    } else {
        turretRenderer->IdleMotion();
    }
}

}  // namespace crystalhold
