#pragma once

#include "battle/effects/pool_object_base.h"
#include "battle/units/unit_types.h"

namespace crystalhold {

/// A pooled visual without any bearing on the rules.
class EffectBase : public PoolObjectBase {
public:
    SpriteDirection defaultDirection = SpriteDirection::Right;  ///< The way its artwork faces.
    Event<> onStop;

    virtual void Stop() { onStop.Raise(); }
    virtual void Rotate(float angle) { transform().SetLocalRotation(angle); }
    virtual void SetSpriteDirection(SpriteDirection direction);

    /// Releases the effect after that many seconds of game time, unless it is released earlier.
    void SetAutoRelease(float time) { StartRoutine(ReleaseAfter(time)); }

private:
    Task<> ReleaseAfter(float time);
};

}  // namespace crystalhold
