#pragma once

#include <string>
#include <string_view>

#include "engine/core/handle.h"

namespace crystalhold {

class EffectBase;
class StageManager;
class UnitBase;

enum class UnitBufType {
    None,
    Special,
    Bleed,
    FlameBurn,
    Electric,
    Poison,
    Slow,
    Stun,
    AttackUp,
    AttackSpeedUp,
    MoveSpeedUp,
    RangeUp,
    HpRegenUp,
    CriticalUp,
};

/// Who gave a buff. Buffs merge only when both their type and this are the same.
enum class UnitBufDupCategory {
    None,
    FlameTower,
    SpikeTower,
    FreezeTower,
    GravityTower,
    BombTower,
    EnergyTower,
    BoosterTower,
    Weapon,
    Armor,
};

/// A timed condition of one unit, owned by that unit's UnitBufList. This base is only a timer.
class UnitBuf {
public:
    UnitBufType bufType = UnitBufType::None;
    UnitBufDupCategory dupCategory = UnitBufDupCategory::None;
    float remainTime = 0;  ///< Seconds.
    float value = 0;       ///< Each kind says what it means.
    int dup = 1;           ///< The number of stacks.
    bool isDestroyed = false;

    UnitBuf() = default;
    UnitBuf(const UnitBuf&) = delete;
    UnitBuf& operator=(const UnitBuf&) = delete;
    virtual ~UnitBuf() = default;

    virtual float totalValue() const { return value; }
    virtual void Initialize(UnitBase& owner) { _owner = &owner; }
    virtual void Update(float timedelta) { remainTime -= timedelta; }
    virtual bool IsSlow() const { return false; }

    /// The bonuses below count only for a kind that answers true.
    virtual bool HasStatBonus() const { return false; }
    virtual float GetAttackSpeedBonus() const { return 0; }
    virtual float GetAttackBonus() const { return 0; }
    virtual float GetMoveSpeedBonus() const { return 0; }
    virtual int GetHpRegenAdder() const { return 0; }
    virtual float GetRangeAdder() const { return 0; }

    void SetStageManager(StageManager* stageMgr) { _stageMgr = stageMgr; }

    /// Names who is credited with the kills of a bleed, a burn or a shock.
    void SetCaster(UnitBase* caster);

    /// Shows that effect on the owner until the buff ends, in place of the one it had.
    void SetEffect(std::string_view effectName);

    /// Ends the buff, once. It leaves its list at the end of the list's next tick.
    void Destroy();

protected:
    virtual void OnDestroy() { ReleaseEffect(); }

    StageManager* _stageMgr = nullptr;  ///< A special buff has one only if its giver sets it.
    UnitBase* _owner = nullptr;
    Handle<UnitBase> _caster;

private:
    void ReleaseEffect();

    Handle<EffectBase> _effect;
    std::string _effectName;
};

/// A buff that its giver makes and adds whole. Special buffs never merge.
class UnitSpecialBuf : public UnitBuf {
public:
    UnitSpecialBuf() { bufType = UnitBufType::Special; }
};

/// Marks a monster that one gravity tower has pulled. It never runs out.
class UnitBuf_gravityImmune : public UnitSpecialBuf {
public:
    explicit UnitBuf_gravityImmune(int instanceId) : towerInstanceId(instanceId) { remainTime = 1; }

    int towerInstanceId;

    void Update(float) override {}
};

}  // namespace crystalhold
