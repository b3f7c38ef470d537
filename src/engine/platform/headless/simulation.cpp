/*
 * Drives the engine frame by frame from a script. Pointer actions go through `Point`, which queues
 * one event and runs one frame.
 */
#include "engine/platform/headless/simulation.h"

#include "engine/math/scalar.h"

namespace crystalhold {
namespace {

int FramesIn(float seconds) {
    // Rounds to the nearest frame: 0.1 seconds are 6 frames, and less than half a frame is none.
    return SaturateToInt(std::round(seconds / Simulation::frameSeconds));
}

}  // namespace

void Simulation::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // The clock moves first, by 16,667 microseconds, so the frame already sees its new time.
        _platform.device.now +=
            std::chrono::round<std::chrono::microseconds>(std::chrono::duration<float>(frameSeconds));
        _engine.RunFrame(frameSeconds);
    }
}

void Simulation::RunFor(float realSeconds) {
    RunFrames(FramesIn(realSeconds));
}

bool Simulation::RunUntil(const std::function<bool()>& condition, float realSeconds) {
    // The condition is tested before the first frame and again after the last.
    for (int framesLeft = FramesIn(realSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        RunFrames();
    }
    return true;
}

void Simulation::Tap(Vec2 position) {
    Press(position);
    Release();
}

void Simulation::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        MoveTo(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Release();
}

const Bitmap& Simulation::Screenshot() {
    _platform.renderDevice().Present(_engine.Draw());
    return _platform.renderDevice().picture();
}

void Simulation::Point(const PointerEvent& event) {
    // Kept for `Release`, which is given no position.
    _pointer = event.position;
    _platform.Send(event);
    RunFrames();
}

}  // namespace crystalhold
