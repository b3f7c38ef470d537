/*
 * Keeps at most one attached effect for a buff, and lets it go when the buff is destroyed or shows
 * another.
 */
#include "battle/buffs/unit_buf.h"

#include "battle/effects/effect_manager.h"
#include "battle/stage/stage_manager.h"
#include "battle/units/unit_base.h"

namespace crystalhold {

void UnitBuf::SetCaster(UnitBase* caster) {
    _caster = caster;
}

void UnitBuf::SetEffect(std::string_view effectName) {
    if (_effect != nullptr && _effectName == effectName) return;
    ReleaseEffect();
    // Without a stage manager no effect is made and the handle stays empty, so a later call with
    // the same name tries again.
    if (_stageMgr != nullptr) _effect = _stageMgr->effectMgr->CreateEffectWithAttach(effectName, *_owner);
    _effectName = effectName;
}

void UnitBuf::Destroy() {
    // The flag is set before OnDestroy runs, so a nested call does nothing.
    if (!std::exchange(isDestroyed, true)) OnDestroy();
}

void UnitBuf::ReleaseEffect() {
    if (EffectBase* effect = std::exchange(_effect, {})) effect->Release();
}

}  // namespace crystalhold
