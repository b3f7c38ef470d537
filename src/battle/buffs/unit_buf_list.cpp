/*
 * Holds a unit's buffs, merges repeated ones, ticks them and drops those that have ended.
 * Callbacks during a tick may add or remove buffs, so Update walks a separate list of raw
 * pointers. The removing methods first call KeepTickedAlive, which holds the buffs behind those
 * pointers until the tick is over.
 */
#include "battle/buffs/unit_buf_list.h"

#include <algorithm>
#include <utility>

#include "battle/buffs/buf_kinds.h"

namespace crystalhold {

UnitBuf& UnitBufList::AddBuf(UnitBase& owner, UnitBufType bufType, UnitBufDupCategory category, float duration,
                             float value, int maxDup) {
    for (const auto& held : _bufs) {
        if (held->bufType != bufType || held->dupCategory != category || held->isDestroyed) continue;
        // A merge keeps the longer time but takes the newest value, even a lower one: 2 s left at
        // 0.5, renewed with 1 s at 0.3, becomes 2 s at 0.3.
        held->remainTime = std::max(held->remainTime, duration);
        held->value = value;
        if (held->dup < maxDup) ++held->dup;
        return *held;
    }

    std::unique_ptr<UnitBuf> buf = MakeBuf(bufType);
    buf->bufType = bufType;
    // Must come before Initialize, which may create an effect or read upgrades through the stage
    // manager.
    buf->SetStageManager(_stageMgr);
    buf->Initialize(owner);
    buf->remainTime = duration;
    buf->value = value;
    buf->dupCategory = category;
    return *_bufs.emplace_back(std::move(buf));
}

UnitBuf& UnitBufList::AddSpecialBuf(UnitBase& owner, std::unique_ptr<UnitBuf> buf) {
    buf->Initialize(owner);
    return *_bufs.emplace_back(std::move(buf));
}

void UnitBufList::Update(float deltaTime) {
    if (_bufs.empty()) return;
    _ticked.clear();
    for (const auto& buf : _bufs) {
        // The buffs lie apart on the heap: all are asked for before the first is read.
        __builtin_prefetch(buf.get());
        _ticked.push_back(buf.get());
    }
    // From here on, a buff added by a callback joins `_bufs` but not `_ticked`, so its first tick
    // is in the next Update.
    _isTicking = true;
    for (UnitBuf* buf : _ticked) {
        if (buf->isDestroyed) continue;
        buf->Update(deltaTime);
        if (buf->remainTime <= 0) buf->Destroy();
    }
    _isTicking = false;
    _ticked.clear();
    _bufCache.clear();
    // Ended buffs leave only now, after the walk, so the raw pointers stay valid without a copy in
    // the usual case.
    std::erase_if(_bufs, [](const auto& buf) { return buf->isDestroyed; });
}

void UnitBufList::KeepTickedAlive() {
    if (_isTicking && _bufCache.empty()) {
        // Additions go to the end, so the ticked buffs are still the first ones: with 3 ticked and
        // 1 added since, the first 3 are copied. This must happen before the first removal, and a
        // filled cache is kept for later ones.
        _bufCache.assign(_bufs.begin(), _bufs.begin() + static_cast<std::ptrdiff_t>(_ticked.size()));
    }
}

UnitBuf* UnitBufList::GetBuf(UnitBufType bufType) const {
    const auto found = std::ranges::find(_bufs, bufType, &UnitBuf::bufType);
    return found != _bufs.end() ? found->get() : nullptr;
}

bool UnitBufList::HasSlow() const {
    return std::ranges::any_of(_bufs, &UnitBuf::IsSlow);
}

float UnitBufList::GetSpeedMul() const {
    float strongest = 0;
    for (const auto& buf : _bufs) {
        if (buf->IsSlow()) strongest = std::max(strongest, buf->value);
    }
    // Slows do not add up: 0.3 and 0.5 together give a factor of 0.5. A slow above 1 stops at 0
    // instead of turning the speed negative.
    return Clamp01(1 - strongest);
}

void UnitBufList::RemoveBuf(const UnitBuf& buf) {
    KeepTickedAlive();
    std::erase_if(_bufs, [removed = &buf](const auto& held) { return held.get() == removed; });
}

void UnitBufList::RemoveAllBuf() {
    KeepTickedAlive();
    // The list is emptied first, so whatever OnDestroy sets off cannot disturb this loop. The
    // detached list keeps the buffs alive until all are destroyed.
    for (const auto& buf : std::exchange(_bufs, {})) buf->Destroy();
}

}  // namespace crystalhold
