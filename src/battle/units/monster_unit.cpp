/*
 * Drives a monster from its table row: Initialize sets up targeting, movement and ranges, SetData
 * scales its strength, and FixedUpdate then runs it. Each step counts timers and buffs down and
 * lets Act choose between attacking, following a noticed unit and heading for the nexus. OnDie
 * shuts the living parts off but leaves the object in place, and later steps count the time until
 * the enemy manager removes it.
 */
#include "battle/units/monster_unit.h"

#include "battle/projectiles/monster_projectile.h"
#include "battle/stage/enemy_manager.h"
#include "battle/stage/stage_manager.h"
#include "battle/units/display/monster_renderer.h"
#include "battle/units/display/unit_ui.h"
#include "battle/units/unit_agent.h"
#include "battle/units/unit_targetter.h"
#include "battle/units/utils.h"
#include "engine/core/time.h"
#include "engine/text/format.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/tables/content_fault.h"
#include "foundation/tables/static_data_manager.h"

namespace crystalhold {

namespace {

constexpr float bodySeconds = 2;
constexpr float shotReach = 10 * Utils::distancePerUnit;

/// World units. Less than this to either side is the jostling of the crowd, and would make the sprite flicker.
constexpr float turningDistance = 0.06f;

}  // namespace

void MonsterUnit::Initialize(StageManager& stageMgr, int monsterId, int waveOrder, int scorePerSec) {
    _stageMgr = &stageMgr;
    bufList.SetStageManager(stageMgr);
    _monsterId = monsterId;
    _waveOrder = waveOrder;
    _scorePerSec = scorePerSec;
    _data = StaticDataManager::instance().GetMonsterData(monsterId);

    switch (_data->target) {
        case MonsterTargetType::OnlyNexus:
            targetter->SetValidTargetChecker(UnitTargetter::ValidChecker_playerNexus);
            break;
        case MonsterTargetType::OnlyCharacter:
            targetter->SetValidTargetChecker(UnitTargetter::ValidChecker_playerCharacter);
            break;
        case MonsterTargetType::All: targetter->SetValidTargetChecker(UnitTargetter::ValidChecker_playerAll); break;
    }
    switch (_data->move) {
        case MonsterMoveType::Default: agent->SetAgentType(UnitAgent::defaultAgentId); break;
        case MonsterMoveType::IgnoreWall: agent->SetAgentType(UnitAgent::airAgentId); break;
    }

    unitRenderer->Initialize();
    rangeCollider->SetRadius(_data->attackRange * Utils::distancePerUnit);
    dectectorCollider->SetRadius(StaticDataManager::instance().GetEtcValue(EtcDataName::mob_range) *
                                 Utils::distancePerUnit);
}

// Needs the row that Initialize looks up, so it must come second. The rates are factors: 200 hp
// with a bonus of 1.5 gives 300.
void MonsterUnit::SetData(float hpBonus, float atkRate, float speedRate) {
    hp = maxHp = SaturateToInt(static_cast<float>(_data->hp) * hpBonus);
    _atkRate = atkRate;
    _speedRate = speedRate;
}

void MonsterUnit::Teleport(Vec2 pos) {
    agent->Teleport(pos);
    // Takes the new place as the reference for facing, so the jump is not mistaken for a walk to
    // one side.
    _prevXPos = GetPosition().x;
}

void MonsterUnit::Move(Vec2 dir) {
    agent->Move(dir);
}

void MonsterUnit::SetDestination(Vec2 pos) {
    agent->SetDestination(pos, speed() * Utils::distancePerUnit);
}

void MonsterUnit::StopMoving() {
    agent->StopMoving();
}

void MonsterUnit::FixedUpdate() {
    // The agent is stopped in each such step, because a destination given earlier could otherwise
    // keep it walking while the stage stands still.
    if (_stageMgr == nullptr || !_stageMgr->isPlaying()) {
        StopMoving();
        return;
    }

    constexpr float deltaTime = Time::fixedDeltaTime;
    if (isDead) {
        _deadTimer += deltaTime;
        // The step ends right after the removal and touches nothing more of the monster.
        if (_deadTimer >= bodySeconds) _stageMgr->enemyMgr->RemoveEnemy(*this);
        return;
    }

    // Runs before the stun check in Act, so a stunned monster still gets ready for its next
    // attack.
    if (_waitTimer > 0) _waitTimer -= deltaTime;
    bufList.Update(deltaTime);
    // A buff may have killed it during the update. OnDie has then run already, and a body must
    // neither act nor refresh its hidden bar.
    if (isDead) return;
    Act(deltaTime);
    unitUI->SetHpFill(hpFraction());
}

// Only hints to the processor to load what FixedUpdate is about to read; it changes no state.
void MonsterUnit::PrefetchForStep() const {
    bufList.Prefetch();
    __builtin_prefetch(agent);
    __builtin_prefetch(unitUI);
    __builtin_prefetch(targetter);
    __builtin_prefetch(detector);
    __builtin_prefetch(&transform());
}

void MonsterUnit::OnTakeDamage(float value, UnitBase* attacker) {
    unitRenderer->StartHitEffect();
    _stageMgr->enemyMgr->OnEnemyHurt.Raise(*this, value, attacker);
}

void MonsterUnit::OnDie(UnitBase* attacker) {
    // The attacker may be null, and then nobody is told of the kill.
    if (attacker != nullptr) attacker->OnKill(*this);

    object().Get<CircleCollider>()->SetEnabled(false);
    agent->SetEnable(false);
    unitRenderer->SetMotion(UnitMotion::Die);
    unitRenderer->StopHitEffect();
    // The end of the clip only hides the picture. The object itself stays until _deadTimer reaches
    // bodySeconds.
    unitRenderer->SetEndDieAnimEvent([this] { OnEndDieAnimation(); });
    unitRenderer->SetShadow(false);
    unitUI->object().SetActive(false);

    _stageMgr->OnKillEnemy(*this);
    AudioManager::Play(AudioManager::Monster_Die);
    UnitBase::OnDie(attacker);
}

void MonsterUnit::Act(float deltaTime) {
    // Returns before the knockback, so a push that is still running pauses during the stun and
    // goes on afterwards.
    if (bufList.HasBuf(UnitBufType::Stun)) {
        StopMoving();
        return;
    }
    if (_knockbackTime > 0) {
        _knockbackTime -= deltaTime;
        Move(_knockbackPower * deltaTime);
    }
    FaceTheWayItMoves();

    // A unit in attack range comes first, and the monster stands still for it even while it waits
    // for its next blow. Otherwise the destination is set anew in each step, so it follows a
    // noticed unit that moves.
    if (UnitBase* target = targetter->currentTarget()) {
        StopMoving();
        if (_waitTimer <= 0) Attack(*target);
    } else if (const UnitBase* noticed = detector->currentTarget()) {
        SetDestination(noticed->GetPosition());
    } else {
        SetDestination(_stageMgr->nexusPoint->position());
    }
}

void MonsterUnit::FaceTheWayItMoves() {
    const float x = GetPosition().x;
    // The old position is kept on return, so small steps add up: with steps of 0.025 the first two
    // are ignored and the third, at 0.075, turns the sprite.
    if (std::abs(x - _prevXPos) < turningDistance) return;
    unitRenderer->FaceAlong(x - _prevXPos);
    _prevXPos = x;
}

void MonsterUnit::Attack(UnitBase& target) {
    unitRenderer->FaceAlong(target.GetPosition().x - GetPosition().x);
    // An attack speed of 2 gives a wait of 0.5 seconds.
    _waitTimer = 1 / attackSpd();
    // The attack motion may still be current from the last blow; the reset makes it start again.
    unitRenderer->SetMotion(UnitMotion::Attack, true);

    switch (_data->attackType) {
        // The blow lands as the swing starts, not at an event of the clip as with the hero.
        case MonsterAttackType::Near: target.TakeDamage(static_cast<float>(attack()), this); break;
        case MonsterAttackType::Range: Shoot(target); break;
    }
}

void MonsterUnit::Shoot(const UnitBase& target) {
    const MissileStaticData* missile = StaticDataManager::instance().GetMissileData(_data->missile);
    if (missile == nullptr) {
        ReportMissing("Monster", _data->keyIndex, Format("the missile {0}", _data->missile));
        return;
    }
    auto* shot = _stageMgr->CreateProjectile<MonsterProjectile>(missile->resource);
    if (shot == nullptr) {
        ReportMissingTemplate("Missile", missile->keyIndex, "Projectile/" + missile->resource);
        return;
    }
    shot->transform().SetPosition(GetPosition());
    // The shot gets a direction and not the target, taken from where the target stands now. Speed
    // and reach are both converted to world units.
    shot->Initialize(Normalized(target.GetPosition() - GetPosition()), static_cast<float>(attack()),
                     missile->spd * Utils::distancePerUnit, shotReach);
}

void MonsterUnit::OnEndDieAnimation() {
    // Checked again because the callback runs later, when the clip ends.
    if (isDead) unitRenderer->object().SetActive(false);
}

}  // namespace crystalhold
