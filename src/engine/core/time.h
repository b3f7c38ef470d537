#pragma once

#include <cstdint>

#include "engine/core/run_scoped.h"

namespace crystalhold {

/// The frame's clocks, in seconds. Game time is real time multiplied by the time scale.
class Time {
public:
    static constexpr float fixedDeltaTime = 0.02f;

    /// A longer frame counts as this long, so that a stall is skipped instead of caught up.
    static constexpr float maxDeltaTime = 0.1f;

    /// The game time that this frame covers; within a fixed step, `fixedDeltaTime`.
    static float deltaTime() { return clock().inFixedStep ? fixedDeltaTime : clock().deltaTime; }
    static float unscaledDeltaTime() { return clock().unscaledDeltaTime; }

    /// Since the engine started, as of the beginning of this frame. Real time includes the stalls.
    static double time() { return clock().time; }
    static double realTime() { return clock().realTime; }
    static std::int64_t frameCount() { return clock().frameCount; }

    static float timeScale() { return clock().timeScale; }
    static void SetTimeScale(float scale) { clock().timeScale = scale > 0 ? scale : 0; }

    /// How much of the next fixed step has already gone by, from 0 to 1.
    static float stepFraction();

private:
    friend class Engine;

    struct Clock {
        double time = 0;
        double realTime = 0;
        double unstepped = 0;  ///< Game time that no fixed step has covered yet.
        std::int64_t frameCount = 0;
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        float timeScale = 1;
        bool inFixedStep = false;
    };

    static Clock& clock() { return RunScoped<Clock>(); }
    static void BeginFrame(float realSeconds);

    /// Begins the next fixed step of this frame, or answers false when there is none left.
    static bool NextFixedStep();
};

}  // namespace crystalhold
