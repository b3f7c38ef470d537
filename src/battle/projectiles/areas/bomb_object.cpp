/*
 * Runs a bomb from its setup to a single blast that damages monsters and may buff nearby towers.
 * The timer or an animation event leads to `OnDamageEvent`, and `_onDamage` lets just the first
 * call through until `Initialize` arms the object again. Upgrades are read at the blast, not at
 * launch.
 */
#include "battle/projectiles/areas/bomb_object.h"

#include "battle/stage/stage_manager.h"
#include "battle/units/monster_unit.h"
#include "battle/units/utils.h"
#include "engine/core/time.h"
#include "foundation/audio/audio_manager.h"

namespace crystalhold {

using enum UpgradeCustomAbility;

namespace {

constexpr float nearDistance = 4 * Utils::distancePerUnit;

}  // namespace

void BombObject::Initialize(Tower& tower, float damage, float radius) {
    _tower = &tower;
    _damage = damage;
    _radius = radius;
    _rallyRange = tower.data().splash_range;
    _elapsedTime = 0;
    if (bombEffect != nullptr)
        bombEffect->transform().SetLocalScale(radius * Utils::distancePerUnit / bombEffectRadius);
    SetExploded(false);
}

void BombObject::FixedUpdate() {
    // With a `missileEffect` the timer does not run. Without one the delay is tested before it is
    // counted, so a `bombDelay` of 0 explodes in the first step.
    if (_onDamage || missileEffect != nullptr) return;
    if (_elapsedTime >= bombDelay) return OnDamageEvent();
    _elapsedTime += Time::fixedDeltaTime;
}

void BombObject::OnDamageEvent() {
    if (_onDamage) return;
    SetExploded(true);

    const HeldUpgrades held(stageMgr().player());
    HurtMonsters(held);
    if (held.Has(Bomb_DmgUpBuf)) RallyTowers(held);
    AudioManager::Play(AudioManager::Bomb_Explosion);
}

void BombObject::SetExploded(bool exploded) {
    _onDamage = exploded;
    if (missileEffect != nullptr) missileEffect->SetActive(!exploded);
    if (bombEffect != nullptr) bombEffect->SetActive(exploded);
}

void BombObject::HurtMonsters(const HeldUpgrades& held) const {
    const Vec2 center = transform().position();
    for (MonsterUnit* monster : Utils::GetMonsterListInRange(center, _radius)) {
        // Starts afresh for each monster, so bonuses do not carry over to the next. Both can apply
        // at once and compound: 0.5 for poison and 0.5 for nearness turn 100 into 225.
        float damage = _damage;
        if (monster->bufList.HasBuf(UnitBufType::Poison)) damage *= held.Factor(Bomb_PoisonDmgUp);
        if (glm::distance(center, monster->GetPosition()) <= nearDistance) damage *= held.Factor(Bomb_NearDmgUp);
        monster->TakeDamage(damage, _tower);
    }
}

void BombObject::RallyTowers(const HeldUpgrades& held) const {
    for (Tower* tower : Utils::GetTowerListInRange(stageMgr(), transform().position(), _rallyRange)) {
        // The duration comes from `Bomb_DmgUpBuf` alone; `Bomb_DmgUpBufUp` only adds to the
        // strength, 0.2 and 0.1 giving 0.3.
        tower->AddBufWithEffect(UnitBufType::AttackUp, UnitBufDupCategory::BombTower, "AttackUpEffect",
                                held.Duration(Bomb_DmgUpBuf), held.Value(Bomb_DmgUpBuf) + held.Value(Bomb_DmgUpBufUp));
    }
}

}  // namespace crystalhold
