#pragma once

#include "engine/core/component.h"

namespace crystalhold {

/// A hand that shows a drag away from its object, once in every second of game time.
class TutorialFinger final : public Component {
public:
    /// One stroke, in the object's own space: turn and scale the object to aim it.
    static constexpr Vec2 stroke{-200, 50};

    Transform* center = nullptr;  ///< The child that moves.

private:
    void OnEnable() override { _elapsedTime = 0; }
    void Update() override;

    float _elapsedTime = 0;
};

}  // namespace crystalhold
