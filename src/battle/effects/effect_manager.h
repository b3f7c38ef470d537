#pragma once

#include <string_view>

#include "battle/effects/effect_base.h"

namespace crystalhold {

class UnitBase;

/// Hands out pooled effects by template name. Each answer is null when there is no such template.
class EffectManager : public Component {
public:
    static constexpr std::string_view hitEffect = "HitEffect";

    void Initialize(StageManager& stageMgr) { _stageMgr = &stageMgr; }

    /// An effect that stands at a place in the world.
    EffectBase* CreateEffect(std::string_view effectName, Vec2 position);

    template <std::derived_from<EffectBase> T>
    T* CreateEffect(std::string_view effectName, Vec2 position) {
        return dynamic_cast<T*>(CreateEffect(effectName, position));
    }

    /// The named effect where `victim` stands, or the general hit effect when the named one cannot be made.
    void CreateHitEffect(const UnitBase& victim, std::string_view effectName = hitEffect);

    /// An effect that rides on a unit until its maker or the unit's release lets it go.
    EffectBase* CreateEffectWithAttach(std::string_view effectName, UnitBase& unit);

private:
    EffectBase* Spawn(std::string_view effectName, GameObject* parent, Vec2 localPosition);

    StageManager* _stageMgr = nullptr;
};

}  // namespace crystalhold
