#pragma once

#include <memory>
#include <span>

#include "battle/effects/effect_manager.h"
#include "battle/units/hero/weapon_scripts.h"
#include "battle/units/options/equip_option_base.h"
#include "battle/units/unit_base.h"

namespace crystalhold {

class CharacterRenderer;
class CharacterUnitUI;
class CircleCollider;
class Collider;
class UnitAgent;
class UnitTargetter;
struct EquipModel;
struct EquipStaticData;

/// The hero. The stick steers him and he attacks by himself; a blow lands at the damage event of his weapon's clip.
/// When he dies he stays in the scene, and revives at the nexus. He acts only while the stage is played.
class CharacterUnit final : public UnitBase {
public:
    CharacterRenderer* unitRenderer = nullptr;
    UnitAgent* agent = nullptr;
    UnitTargetter* targetter = nullptr;
    Collider* unitCollider = nullptr;
    CircleCollider* targetterCollider = nullptr;
    CharacterUnitUI* unitUI = nullptr;

    void Initialize(StageManager& stageMgr);

    /// After an upgrade that may have changed the maximum.
    void UpdateMaxHp();
    void Revive();

    /// One hit of his weapon, in hand or in flight: the damage, his options' share and the effect.
    void Strike(UnitBase& target, float damage, std::string_view effectName = EffectManager::hitEffect);

    std::span<const std::unique_ptr<EquipOptionBase>> uniqueOptions() const { return _uniqueOptions; }

    /// Without a weapon these are 0, and the missile and the row are -1: the last two also for an item without a row.
    int attackBase() const;
    float attackSpeedBase() const;
    float weaponRange() const;  ///< Table units.
    int weaponMissile() const;
    int weaponRow() const;  ///< The `keyIndex` of its row in the table Equip.

    float moveSpeedBase() const { return _moveSpeedBase; }
    int hpRegenBase() const { return _hpRegenBase; }

    /// With every bonus, as of now.
    int attack() const;
    float attackSpeed() const;
    float moveSpeed() const;  ///< World units a second.
    int hpRegen() const;
    int dmgReduce() const;

    /// The damage reduction can bring a hit down to 0, never below.
    void TakeDamage(float value, UnitBase* attacker) override;
    void OnHit(UnitBase& target) override;
    void OnKill(UnitBase& target) override;

private:
    void FixedUpdate() override;
    void OnDie(UnitBase* attacker) override;

    const EquipModel* weapon() const;
    const EquipStaticData* weaponData() const;  ///< Null also for an item that the table Equip lacks.
    void ShowState();
    void Regenerate(float deltaTime);
    void Walk(float deltaTime);
    void TryAttack();
    void OnDamageEvent();
    void OnDamageEventSmall();

    /// True when an option has saved him.
    bool OnTakeFatalDamage();

    StageManager* _stageMgr = nullptr;
    float _moveSpeedBase = 0;
    int _hpRegenBase = 0;
    std::unique_ptr<WeaponScriptBase> _weaponScript;  ///< Null without a weapon.
    std::vector<std::unique_ptr<EquipOptionBase>> _uniqueOptions;
    float _waitTimer = 0;  ///< Seconds until the next attack may start.
    float _revivalTimer = 0;
    float _revivalTimerStart = 1;
    float _hpRegenTimer = 0;
    float _restTimer = 0;  ///< Seconds until he counts as resting.
};

}  // namespace crystalhold
