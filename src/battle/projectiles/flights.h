#pragma once

#include <functional>

#include "battle/projectiles/projectile_base.h"
#include "battle/units/unit_types.h"
#include "engine/physics/collider.h"

namespace crystalhold {

class UnitBase;

using ProjHitCallback = std::function<void(UnitBase& unit)>;
using ProjEndCallback = std::function<void()>;

/// Flies in a line, with its object's +x axis pointing ahead, and reports each hostile unit that it touches.
class ProjStraightMoveComponent final : public ProjComponentBase, public TriggerListener {
public:
    /// World units. `faction` is the shooter's. `onEnd` runs in every step from `maxDistance` on, and also for a
    /// shot without a direction or speed, which would never get there.
    void Initialize(Faction faction, Vec2 direction, float speed, float maxDistance, ProjHitCallback onHit,
                    ProjEndCallback onEnd);

private:
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    Faction _faction = Faction::Player;
    Vec2 _startPos;
    Vec2 _dir;
    float _speed = 0;
    float _maxDistance = 0;
    bool _hasStepped = false;
    ProjHitCallback _onHit;
    ProjEndCallback _onEnd;
};

/// Follows one unit, with its object's +x axis pointing at it, and passes through all others.
class ProjTargetMoveComponent final : public ProjComponentBase, public TriggerListener {
public:
    /// When the target is dead or gone, the shot flies on to where it last was, and `onMissing` runs there. May be
    /// called again, also from `onHit`, to aim at another unit.
    void Initialize(UnitBase* target, float speed, ProjHitCallback onHit, ProjEndCallback onMissing);

private:
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    Handle<UnitBase> _target;
    Vec2 _targetPos;
    float _speed = 0;
    ProjHitCallback _onHit;
    ProjEndCallback _onMissing;
};

}  // namespace crystalhold
