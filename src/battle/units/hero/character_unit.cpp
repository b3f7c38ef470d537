/*
 * Runs the hero step by step. Initialize reads the weapon and the stat row and builds the weapon
 * and option scripts; after that FixedUpdate counts down the revival of a dead hero, or heals,
 * walks and attacks with a living one. TryAttack only starts the swing and registers callbacks:
 * the damage goes out when the clip raises its event, through the weapon script and, for direct
 * hits, back into Strike. Attack, speed and the like are worked out anew on each call, while maxHp
 * is stored and needs UpdateMaxHp.
 */
#include "battle/units/hero/character_unit.h"

#include <algorithm>

#include "battle/model/battle_player.h"
#include "battle/model/stage_stat_calculator.h"
#include "battle/screen/battle_ui_root.h"
#include "battle/screen/controller_ui.h"
#include "battle/stage/stage_manager.h"
#include "battle/units/display/character_renderer.h"
#include "battle/units/display/unit_ui.h"
#include "battle/units/options/equip_option_container.h"
#include "battle/units/unit_agent.h"
#include "battle/units/unit_targetter.h"
#include "battle/units/utils.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/tables/content_fault.h"
#include "foundation/tables/static_data_manager.h"

namespace crystalhold {

namespace {

constexpr float secondsUntilRest = 3;
constexpr int restingRegenDivisor = 10;
constexpr int smallHitDivisor = 3;
constexpr float leastWalkingTilt = 0.1f;
constexpr Vec2 revivalOffset{0, 1.28f};

}  // namespace

void CharacterUnit::Initialize(StageManager& stageMgr) {
    _stageMgr = &stageMgr;
    bufList.SetStageManager(stageMgr);
    unitRenderer->Initialize();
    const std::string skin = weapon() != nullptr ? weapon()->resource() : "Weapon1";
    // A missing skin is reported against the weapon's row, so with a row of -1 there is nothing to
    // name.
    if (!unitRenderer->SetWeapon(skin) && weaponRow() != -1)
        ReportMissingTemplate("Equip", weaponRow(), "Weapon/" + skin);

    const CharacterStatStaticData* row = StaticDataManager::instance().GetCharacterStat();
    if (row == nullptr) {
        Log::Error("character stat not found");
        return;
    }
    _moveSpeedBase = row->speed;
    _hpRegenBase = row->hpRegen;
    if (weapon() != nullptr) _weaponScript = MakeWeaponScript(weapon()->rangeType(), stageMgr, *this);

    _uniqueOptions.clear();
    for (const EquipOptionStaticData* option : stageMgr.player().user->equipOptionList()) {
        // An option for which no script is made is left out, so the list holds no null and the
        // loops over it need no check.
        if (auto script = EquipOptionContainer::CreateOptionScript(stageMgr, *this, *option)) {
            _uniqueOptions.push_back(std::move(script));
        }
    }

    targetterCollider->SetRadius(weaponRange() * Utils::distancePerUnit);
    hp = maxHp = StageStatCalculator::GetCharacterMaxHp(stageMgr);
    // FixedUpdate draws only while the stage is played, so the full bar is shown here already.
    ShowState();
}

void CharacterUnit::UpdateMaxHp() {
    ChangeMaxHp(StageStatCalculator::GetCharacterMaxHp(*_stageMgr));
}

// Undoes what OnDie switched off, the collider and the agent, and fills hp up to the present
// maximum.
void CharacterUnit::Revive() {
    isDead = false;
    hp = maxHp;
    unitCollider->SetEnabled(true);
    unitRenderer->SetMotion(UnitMotion::Idle);
    agent->SetEnable(true);
    agent->Teleport(_stageMgr->nexusPoint->position() + revivalOffset);
}

void CharacterUnit::Strike(UnitBase& target, float damage, std::string_view effectName) {
    target.TakeDamage(damage, this);
    OnHit(target);
    _stageMgr->effectMgr->CreateHitEffect(target, effectName);
}

int CharacterUnit::attackBase() const {
    return StageStatCalculator::GetCharacterBaseAttack(weapon(), _stageMgr->player().talentStat());
}

float CharacterUnit::attackSpeedBase() const {
    return weapon() != nullptr ? weapon()->attackspeed() : 0;
}

float CharacterUnit::weaponRange() const {
    return weapon() != nullptr ? weapon()->range() : 0;
}

const EquipStaticData* CharacterUnit::weaponData() const {
    return weapon() != nullptr ? weapon()->data() : nullptr;
}

int CharacterUnit::weaponMissile() const {
    const EquipStaticData* row = weaponData();
    return row != nullptr ? row->missile : -1;
}

int CharacterUnit::weaponRow() const {
    const EquipStaticData* row = weaponData();
    return row != nullptr ? row->keyIndex : -1;
}

int CharacterUnit::attack() const {
    return StageStatCalculator::GetCharacterAttack(*_stageMgr, *this);
}

float CharacterUnit::attackSpeed() const {
    return StageStatCalculator::GetCharacterAttackSpeed(*_stageMgr, *this);
}

float CharacterUnit::moveSpeed() const {
    return StageStatCalculator::GetCharacterMoveSpeed(*_stageMgr, *this);
}

int CharacterUnit::hpRegen() const {
    return StageStatCalculator::GetCharacterHpRegen(*_stageMgr, *this);
}

int CharacterUnit::dmgReduce() const {
    return StageStatCalculator::GetCharacterDmgReduce(*_stageMgr);
}

void CharacterUnit::TakeDamage(float value, UnitBase* attacker) {
    if (isDead) return;
    const float reduced = std::max(value - static_cast<float>(dmgReduce()), 0.0f);
    // The check uses the reduced damage: a hit of 50 with a reduction of 20 is fatal at 30 hp or
    // less. When an option steps in, the whole hit is dropped and the base class never sees it.
    if (reduced >= static_cast<float>(hp) && OnTakeFatalDamage()) return;
    UnitBase::TakeDamage(reduced, attacker);
}

void CharacterUnit::OnHit(UnitBase& target) {
    for (const auto& option : _uniqueOptions) option->OnHit(target);
}

void CharacterUnit::OnKill(UnitBase& target) {
    for (const auto& option : _uniqueOptions) option->OnKill(target);
}

void CharacterUnit::FixedUpdate() {
    // Before Initialize there is no stage. While the stage is not played all timers stand still,
    // the revival countdown included.
    if (_stageMgr == nullptr || !_stageMgr->isPlaying()) return;
    constexpr float deltaTime = Time::fixedDeltaTime;
    ShowState();

    if (isDead) {
        _revivalTimer -= deltaTime;
        if (_revivalTimer <= 0) Revive();
        return;
    }

    transform().SetLocalRotation(0);
    Regenerate(deltaTime);
    for (const auto& option : _uniqueOptions) option->OnFixedUpdate(deltaTime);
    bufList.Update(deltaTime);
    Walk(deltaTime);
    // Counted down before TryAttack, so an attack that falls due starts in this same step.
    _waitTimer = std::max(_waitTimer - deltaTime, 0.0f);
    TryAttack();
}

void CharacterUnit::OnDie(UnitBase* attacker) {
    UnitBase::OnDie(attacker);
    _revivalTimer = _revivalTimerStart = StaticDataManager::instance().GetEtcValue(EtcDataName::hero_respawn_time);
    unitRenderer->SetMotion(UnitMotion::Die);
    unitCollider->SetEnabled(false);
    agent->SetEnable(false);
}

const EquipModel* CharacterUnit::weapon() const {
    return _stageMgr->player().weapon.get();
}

void CharacterUnit::ShowState() {
    if (isDead) {
        unitUI->ShowRevival(_revivalTimer, _revivalTimerStart);
    } else {
        unitUI->ShowHp(hpFraction());
    }
}

void CharacterUnit::Regenerate(float deltaTime) {
    if (_restTimer > 0) _restTimer -= deltaTime;
    // At full health the timer starts over, so after a new wound a whole second passes before the
    // first healing.
    if (hp >= maxHp) {
        _hpRegenTimer = 0;
        return;
    }

    _hpRegenTimer += deltaTime;
    if (_hpRegenTimer < 1) return;
    // Taking off 1 instead of clearing the timer keeps the fraction left over, so healing stays at
    // once a second on average.
    _hpRegenTimer -= 1;
    // Three seconds after his last attack began he also gets a tenth of his maximum: with maxHp
    // 500 and a regeneration of 4 that is 54 a second instead of 4.
    const int restBonus = _restTimer <= 0 ? maxHp / restingRegenDivisor : 0;
    hp = std::min(maxHp, SaturatingAdd(hp, SaturatingAdd(hpRegen(), restBonus)));
}

void CharacterUnit::Walk(float deltaTime) {
    const ControllerUI& stick = _stageMgr->ui->controllerUI();
    if (!stick.showPad()) {
        unitRenderer->SetMotion(UnitMotion::Idle);
        return;
    }

    const Vec2 tilt = stick.currentSpeed();
    agent->Move(tilt * deltaTime * moveSpeed());
    // A slight tilt still moves him, but up to 0.1 he is shown standing.
    unitRenderer->SetMotion(glm::length(tilt) > leastWalkingTilt ? UnitMotion::Move : UnitMotion::Idle);
    // With a target his facing is left to TryAttack, so he can back away without turning from it.
    if (targetter->currentTarget() == nullptr) unitRenderer->FaceAlong(tilt.x);
}

void CharacterUnit::TryAttack() {
    const UnitBase* target = targetter->currentTarget();
    if (_waitTimer > 0 || target == nullptr || !_weaponScript) return;

    _restTimer = secondsUntilRest;
    const bool isToTheRight = target->GetPosition().x > GetPosition().x;
    unitRenderer->SetDirection(isToTheRight ? SpriteDirection::Right : SpriteDirection::Left);
    unitRenderer->SetEventCallback(damageEvent, [this] { OnDamageEvent(); });
    unitRenderer->SetEventCallback(damageEventSmall, [this] { OnDamageEventSmall(); });

    const float attacksPerSecond = attackSpeed();
    // Below one attack a second the clip is still started with 1, and only the wait grows: at 0.5
    // he waits 2 seconds, at 2.5 the clip gets 2.5 and the wait is 0.4 seconds.
    unitRenderer->StartAttackMotion(std::max(attacksPerSecond, 1.0f));
    _waitTimer = 1 / attacksPerSecond;
}

void CharacterUnit::OnDamageEvent() {
    // Target and attack are read now and not when the swing began, so the blow goes to whoever is
    // the target at this moment. That may be nobody, which the weapon script has to handle.
    _weaponScript->AttackEvent(targetter->currentTarget(), static_cast<float>(attack()));
    for (const auto& option : _uniqueOptions) option->OnAttack();
}

void CharacterUnit::OnDamageEventSmall() {
    // Integer division drops the fraction: an attack of 100 gives 33. Unlike the full event, this
    // one does not call OnAttack on the options.
    const int damage = attack() / smallHitDivisor;
    _weaponScript->AttackEvent(targetter->currentTarget(), static_cast<float>(damage));
}

bool CharacterUnit::OnTakeFatalDamage() {
    // Stops at the first option that saves him, so the ones after it are not asked and use nothing
    // up.
    return std::ranges::any_of(_uniqueOptions, &EquipOptionBase::OnTakeFatalDamage);
}

}  // namespace crystalhold
