#pragma once

#include "battle/effects/pool_object_base.h"
#include "battle/towers/upgrade_holders.h"

namespace crystalhold {

class CircleCollider;
class SequenceEffect;
class UnitTargetter;

/// A cloud that poisons the monsters in it twice a second, for a few seconds. The poison credits nobody.
class PoisonArea final : public SpecialObjectBase {
public:
    UnitTargetter* targetter = nullptr;
    CircleCollider* targetCollider = nullptr;
    SequenceEffect* effect = nullptr;  ///< Optional. The template has its end release the cloud.

    /// `radius` is in table units.
    void Initialize(float damage, float radius, const GasTowerUpgrade& upgrade);
    void Stop();

private:
    void FixedUpdate() override;

    float _damage = 0;
    float _duration = 0;
    bool _playing = false;

    // Seconds, as doubles, so that the last tick and the end fall in one step.
    double _elapsedTime = 0;
    double _elapsedTimeTotal = 0;
};

}  // namespace crystalhold
