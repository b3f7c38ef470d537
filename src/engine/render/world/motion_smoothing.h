#pragma once

#include <optional>

#include "engine/core/component.h"

namespace crystalhold {

/// For an object that moves in fixed steps: has it drawn between its last two positions. Fifty steps a second do not
/// divide into the frames, so without this it would stutter. Game code only ever sees the true position.
class MotionSmoothing : public Component {
public:
    /// While one exists, every smoothed object stands where it is to be drawn.
    struct Pose {
        Pose();
        Pose(const Pose&) = delete;
        Pose& operator=(const Pose&) = delete;
        ~Pose();
    };

    /// For the Engine, before each fixed step.
    static void BeginStep();

private:
    void OnEnable() override;
    void OnDisable() override { _seat.Leave(); }

    RosterSeat _seat;
    std::optional<Vec2> _beforeStep;
    Vec2 _truePosition;
};

}  // namespace crystalhold
