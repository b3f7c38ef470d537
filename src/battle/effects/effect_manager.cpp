/*
 * Fetches effects from the pool and puts them into the scene. The public calls all end in `Spawn`,
 * which differs only by parent and position: no parent for a place in the world, the unit's effect
 * root for an attached effect.
 */
#include "battle/effects/effect_manager.h"

#include "battle/effects/pool_manager.h"
#include "battle/stage/stage_manager.h"
#include "battle/units/unit_base.h"
#include "foundation/assets/asset_loader.h"

namespace crystalhold {

EffectBase* EffectManager::CreateEffect(std::string_view effectName, Vec2 position) {
    return Spawn(effectName, nullptr, position);
}

void EffectManager::CreateHitEffect(const UnitBase& victim, std::string_view effectName) {
    if (CreateEffect(effectName, victim.GetPosition()) == nullptr) CreateEffect(hitEffect, victim.GetPosition());
}

EffectBase* EffectManager::CreateEffectWithAttach(std::string_view effectName, UnitBase& unit) {
    return Spawn(effectName, unit.effectRoot, {});
}

EffectBase* EffectManager::Spawn(std::string_view effectName, GameObject* parent, Vec2 localPosition) {
    // Runs only when the pool has no object of that name to reuse.
    const auto load = [](const std::string& name) { return AssetLoader::LoadEffectTemplate<EffectBase>(name); };
    auto* effect = _stageMgr->poolMgr->GetObject<EffectBase>(PoolObjectType::Effect, effectName, load);
    if (effect == nullptr) return nullptr;
    // The parent comes first because the position is relative to it. Activation comes last, so
    // that whatever starts on enabling finds the effect in its place.
    effect->object().SetParent(parent);
    effect->transform().SetLocalPosition(localPosition);
    effect->object().SetActive(true);
    return effect;
}

}  // namespace crystalhold
