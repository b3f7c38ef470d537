/*
 * Mirrors an effect through the sign of its x scale, and releases it once a delay has run out.
 */
#include "battle/effects/effect_base.h"

#include "engine/core/wait.h"

namespace crystalhold {

void EffectBase::SetSpriteDirection(SpriteDirection direction) {
    const Vec2 scale = transform().localScale();
    // The sign is dropped first, so asking twice for the same direction does not flip the effect
    // back.
    const float width = std::abs(scale.x);
    transform().SetLocalScale({direction == defaultDirection ? width : -width, scale.y});
}

Task<> EffectBase::ReleaseAfter(float time) {
    co_await Delay(time);
    Release();
}

}  // namespace crystalhold
