#pragma once

namespace crystalhold {

/// Turns seconds into the frame index of a flip-book animation.
struct FrameClock {
    int index = 0;
    float elapsedTime = 0;  ///< Seconds spent on the current frame.

    /// Moves on by one frame if more than a frame's time has gone by. The surplus is kept for the next.
    bool Advance(int framePerSec) {
        const float frameTime = 1 / static_cast<float>(framePerSec);
        if (framePerSec <= 0 || elapsedTime <= frameTime) return false;
        elapsedTime -= frameTime;
        ++index;
        return true;
    }
};

}  // namespace crystalhold
