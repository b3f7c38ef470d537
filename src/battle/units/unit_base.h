#pragma once

#include "battle/buffs/unit_buf_list.h"
#include "battle/units/unit_types.h"
#include "engine/core/game_object.h"
#include "engine/math/scalar.h"

namespace crystalhold {

/// A combatant: the hero, a monster, the nexus or a tower. All damage goes through `TakeDamage`.
///
/// Damage re-enters: a hit may kill, and the kill may hurt others, before the call returns. A dead unit stays in the
/// scene, and ignores damage and buffs. Whoever initialises a unit gives its `bufList` the stage manager.
class UnitBase : public Component {
public:
    UnitBufList bufList;
    bool isDead = false;
    int hp = 0;  ///< May be below 0 after the last hit.
    int maxHp = 0;
    Faction faction = Faction::Player;

    /// Raised at the unit's death and again at its release.
    Event<UnitBase&> OnDisappear;

    /// Where attached effects ride.
    GameObject* effectRoot = nullptr;

    /// Takes the whole part of `value` off the hit points, so a negative value heals; one that is not a number does
    /// nothing. `attacker` gets the credit for a kill and may be null.
    virtual void TakeDamage(float value, UnitBase* attacker);

    /// Kills outright.
    virtual void Die(UnitBase* attacker);

    /// Must precede the destruction of the unit's object, so that its effects return to their pools.
    virtual void OnRelease();

    /// This unit's weapon has hit `target`.
    virtual void OnHit(UnitBase& /*target*/) {}

    /// This unit has killed `target`, which still carries its buffs.
    virtual void OnKill(UnitBase& /*target*/) {}

    Vec2 GetPosition() const { return transform().localPosition(); }

    /// From 0 to 1.
    float hpFraction() const { return Clamp01(static_cast<float>(hp) / static_cast<float>(maxHp)); }

    /// These answer null for a dead unit. See UnitBufList.
    UnitBuf* AddBuf(UnitBufType type, float duration, float value, int maxDup = 1);
    UnitBuf* AddBuf(UnitBufType type, UnitBufDupCategory category, float duration, float value, int maxDup = 1);
    UnitBuf* AddBufWithEffect(UnitBufType type, UnitBufDupCategory category, std::string_view effect, float duration,
                              float value, int maxDup = 1);
    UnitBuf* AddSpecialBuf(std::unique_ptr<UnitSpecialBuf> buf);

    template <class T>
    T* GetSpecialBuf(const std::function<bool(const T&)>& cond = {}) const {
        return bufList.GetSpecialBuf<T>(cond);
    }

    /// A push of `power` world units a second that lasts `time` seconds. Only monsters yield to it.
    void SetKnockback(Vec2 power, float time);

    /// Releases the effects that are direct children of `pivot`.
    static void ReleaseEffects(const GameObject& pivot);

protected:
    /// After a hit of more than 0, before the death that it may cause.
    virtual void OnTakeDamage(float /*value*/, UnitBase* /*attacker*/) {}

    /// An override calls this too.
    virtual void OnDie(UnitBase* attacker);

    /// A higher maximum brings its increase as hit points; a lower one only caps them.
    void ChangeMaxHp(int newMaxHp);

    float _knockbackTime = 0;
    Vec2 _knockbackPower;
};

}  // namespace crystalhold
