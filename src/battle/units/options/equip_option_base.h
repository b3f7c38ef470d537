#pragma once

namespace crystalhold {

class CharacterUnit;
class StageManager;
class UnitBase;
struct EquipOptionStaticData;
enum class EquipSpecialOption;

/// The behaviour of one special option of the hero's equipment. It lives as long as the hero, through his deaths.
class EquipOptionBase {
public:
    virtual ~EquipOptionBase() = default;

    void Initialize(StageManager& stageMgr, CharacterUnit& owner, const EquipOptionStaticData& optionStaticData);

    /// In each step of the living hero.
    virtual void OnFixedUpdate(float /*deltaTime*/) {}

    /// After each full blow, whatever it hit. Small hits do not count.
    virtual void OnAttack() {}
    virtual void OnHit(UnitBase& /*target*/) {}
    virtual void OnKill(UnitBase& /*target*/) {}

    /// True makes the hero ignore the hit that would kill him.
    virtual bool OnTakeFatalDamage() { return false; }

    virtual float GetAttackRate() const { return 0; }
    virtual float GetAttackSpeedRate() const { return 0; }

protected:
    /// The row of a higher tier that strengthens this option; null when the equipment has not reached it.
    const EquipOptionStaticData* Held(EquipSpecialOption option) const;

    StageManager* _stageMgr = nullptr;
    CharacterUnit* _owner = nullptr;
    const EquipOptionStaticData* _optionData = nullptr;
};

}  // namespace crystalhold
