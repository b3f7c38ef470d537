/*
 * Delivers the hero's blow in one of four ways: a direct hit, a missile, a hit on the monsters in
 * range, or a wave. MakeWeaponScript picks the class from the range type, and the hero calls
 * AttackEvent at the damage events of his clip. Direct hits go through CharacterUnit::Strike,
 * while projectiles are handed the hero and the damage when they start. The scripts hold
 * references to the stage and the hero, so both must outlive them.
 */
#include "battle/units/hero/weapon_scripts.h"

#include "battle/projectiles/hero_projectiles.h"
#include "battle/stage/stage_manager.h"
#include "battle/units/hero/character_unit.h"
#include "battle/units/monster_unit.h"
#include "battle/units/utils.h"
#include "engine/text/format.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/tables/content_fault.h"
#include "foundation/tables/static_data_manager.h"

namespace crystalhold {

namespace {

constexpr float waveWidth = 2;   // Table units.
constexpr float waveSpeed = 10;  // World units a second.

class WeaponScript_Melee final : public WeaponScriptBase {
public:
    using WeaponScriptBase::WeaponScriptBase;

    void AttackEvent(UnitBase* target, float damage) override {
        // A swing whose target is gone makes no sound and does no damage.
        if (target == nullptr) return;
        AudioManager::Play(AudioManager::WeaponMelee_Attack);
        _character.Strike(*target, damage);
    }
};

/// Shoots the missile that the weapon's row names.
class WeaponScript_TargetProjectile final : public WeaponScriptBase {
public:
    using WeaponScriptBase::WeaponScriptBase;

    // Each way out before the sound leaves the attack without effect: no target, no missile row,
    // or no projectile from the stage. The damage is the value passed in at the event, handed on
    // to the projectile at launch.
    void AttackEvent(UnitBase* target, float damage) override {
        if (target == nullptr) return;
        const int missileId = _character.weaponMissile();
        const MissileStaticData* missile = StaticDataManager::instance().GetMissileData(missileId);
        if (missile == nullptr) {
            // Without a weapon row the missile id is -1 as well, and there is no entry in Equip to
            // report against.
            if (_character.weaponRow() != -1)
                ReportMissing("Equip", _character.weaponRow(), Format("the missile {0}", missileId));
            return;
        }
        auto* shot = _stageMgr.CreateProjectile<ProjectileBase>(missile->resource);
        if (shot == nullptr) {
            ReportMissingTemplate("Missile", missile->keyIndex, "Projectile/" + missile->resource);
            return;
        }

        shot->transform().SetPosition(_character.GetPosition());
        AudioManager::Play(AudioManager::WeaponRange_Attack);
        // The table names the projectile by its resource, so its class is known only at run time.
        // Each of the two accepted classes has its own Initialize with different arguments; a new
        // kind of missile needs a branch here.
        if (auto* arrow = dynamic_cast<WeaponTargetProjectile*>(shot)) {
            arrow->Initialize(_character, *target, damage, missile->spd);
        } else if (auto* wave = dynamic_cast<Weapon4Projectile*>(shot)) {
            wave->Initialize(_character, *target, damage, missile->spd, _character.weaponRange(), waveWidth);
        } else {
            ReportMissingTemplate("Missile", missile->keyIndex, "Projectile/" + missile->resource);
            // The projectile has already been created, so one of an unexpected class is given back
            // instead of being left in the scene uninitialized.
            shot->Release();
        }
    }
};

/// Strikes everything in range, with or without a target.
class WeaponScript_Area final : public WeaponScriptBase {
public:
    using WeaponScriptBase::WeaponScriptBase;

    void AttackEvent(UnitBase*, float damage) override {
        AudioManager::Play(AudioManager::WeaponStun_Attack);
        // The list is gathered around the hero himself, not around his target, which is why the
        // target parameter goes unused. Each monster takes the full damage; it is not shared out
        // among them.
        for (MonsterUnit* monster : Utils::GetMonsterListInRange(_character.GetPosition(), _character.weaponRange())) {
            _character.Strike(*monster, damage);
        }
    }
};

/// Throws a wave that passes through everything in its way.
class WeaponScript_ProjectileArea final : public WeaponScriptBase {
public:
    using WeaponScriptBase::WeaponScriptBase;

    void AttackEvent(UnitBase* target, float damage) override {
        if (target == nullptr) return;
        AudioManager::Play(AudioManager::WeaponPene_Attack);
        auto* wave = _stageMgr.CreateProjectile<Weapon4Projectile>("Weapon4Projectile");
        if (wave == nullptr) return;
        wave->transform().SetPosition(_character.GetPosition());
        // The target serves to start the wave. Range is converted from table units here, while the
        // speed is already in world units.
        wave->Initialize(_character, *target, damage, waveSpeed, _character.weaponRange() * Utils::distancePerUnit,
                         waveWidth);
    }
};

}  // namespace

// The caller owns the script. The range type is read only here, so a weapon with another range
// type needs a new script.
std::unique_ptr<WeaponScriptBase> MakeWeaponScript(EquipRangeType rangeType, StageManager& stageMgr,
                                                   CharacterUnit& character) {
    switch (rangeType) {
        case EquipRangeType::TargetProjectile:
            return std::make_unique<WeaponScript_TargetProjectile>(stageMgr, character);
        case EquipRangeType::Area: return std::make_unique<WeaponScript_Area>(stageMgr, character);
        case EquipRangeType::ProjectileArea: return std::make_unique<WeaponScript_ProjectileArea>(stageMgr, character);
        default: return std::make_unique<WeaponScript_Melee>(stageMgr, character);
    }
}

}  // namespace crystalhold
