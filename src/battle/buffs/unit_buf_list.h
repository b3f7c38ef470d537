#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/buffs/unit_buf.h"

namespace crystalhold {

/// The buffs of one unit, in the order of their creation. Their time stands still unless the unit calls `Update`.
///
/// A pointer to a buff is good until the owner next takes damage or ticks.
class UnitBufList {
public:
    void SetStageManager(StageManager& stageMgr) { _stageMgr = &stageMgr; }

    /// Renews the buff of that type and category if there is one: it keeps the longer time, takes the new value and
    /// gains a stack up to `maxDup`.
    UnitBuf& AddBuf(UnitBase& owner, UnitBufType bufType, UnitBufDupCategory category, float duration, float value,
                    int maxDup);
    UnitBuf& AddSpecialBuf(UnitBase& owner, std::unique_ptr<UnitBuf> buf);

    /// The first special buff that is a `T` and, if `cond` is given, satisfies it.
    template <class T>
    T* GetSpecialBuf(const std::function<bool(const T&)>& cond = {}) const {
        for (const auto& buf : _bufs) {
            T* found = buf->bufType == UnitBufType::Special ? dynamic_cast<T*>(buf.get()) : nullptr;
            if (found != nullptr && (!cond || cond(*found))) return found;
        }
        return nullptr;
    }

    /// A buff that is added during the tick waits for the next. A buff may kill the owner.
    void Update(float deltaTime);
    /// Ahead of `Update`.
    void Prefetch() const { __builtin_prefetch(_bufs.data()); }

    UnitBuf* GetBuf(UnitBufType bufType) const;
    bool HasBuf(UnitBufType bufType) const { return GetBuf(bufType) != nullptr; }
    bool HasSlow() const;

    /// From 0 to 1. Slows do not add up: the strongest counts.
    float GetSpeedMul() const;

    float GetAttackBonus() const { return Sum(&UnitBuf::GetAttackBonus); }
    float GetAttackSpeedBonus() const { return Sum(&UnitBuf::GetAttackSpeedBonus); }
    float GetMoveSpeedBonus() const { return Sum(&UnitBuf::GetMoveSpeedBonus); }
    int GetHpRegenAdder() const { return Sum(&UnitBuf::GetHpRegenAdder); }

    /// Table units.
    float GetRangeAdder() const { return Sum(&UnitBuf::GetRangeAdder); }

    /// Drops a buff without ending it, so its effect stays on the unit.
    void RemoveBuf(const UnitBuf& buf);
    void RemoveAllBuf();

private:
    template <class T>
    T Sum(T (UnitBuf::*bonus)() const) const {
        T sum = 0;
        for (const auto& buf : _bufs) {
            if (buf->HasStatBonus()) sum += std::invoke(bonus, buf);
        }
        return sum;
    }

    /// Before the first buff leaves during a tick: from then on the tick's buffs are kept alive until it ends, through
    /// the owner's death. Until then nothing has left, and the tick's buffs are the first of the list.
    void KeepTickedAlive();

    StageManager* _stageMgr = nullptr;
    std::vector<std::shared_ptr<UnitBuf>> _bufs;
    /// The buffs of the tick under way, in their order. Most ticks lose none, and take no share in any.
    std::vector<UnitBuf*> _ticked;
    bool _isTicking = false;
    std::vector<std::shared_ptr<UnitBuf>> _bufCache;  ///< The ticked ones, once one has left during the tick.
};

}  // namespace crystalhold
