#pragma once

#include "battle/animation/frame_events.h"
#include "battle/units/unit_types.h"
#include "engine/core/component.h"

namespace crystalhold {

/// Turns a unit's motion and facing into pictures. The artwork faces left.
class UnitRenderer : public Component {
public:
    /// The names of the clips.
    static constexpr char IdleMotion[] = "Idle";
    static constexpr char MoveMotion[] = "Move";
    static constexpr char AttackMotion[] = "Attack";
    static constexpr char DieMotion[] = "Die";

    UnitMotion currentMotion() const { return _currentMotion; }

    virtual void Initialize() {}

    /// The motion that is already current goes on, unless `reset` is set.
    void SetMotion(UnitMotion motion, bool reset = false);
    void SetDirection(SpriteDirection direction);

    /// Faces the way of a step along x; a step of 0 changes nothing.
    void FaceAlong(float x);

    virtual void SetEventCallback(std::string_view /*eventName*/, AnimCallback /*callback*/) {}
    virtual void SetBlink(float /*blink*/) {}
    virtual void StartHitEffect() {}
    virtual void StopHitEffect() {}

protected:
    /// Called with each motion that differs from the current one.
    virtual void ShowMotion(UnitMotion /*motion*/) {}

    UnitMotion _currentMotion = UnitMotion::None;
};

}  // namespace crystalhold
