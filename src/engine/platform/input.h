#pragma once

#include <deque>
#include <span>

#include "engine/core/run_scoped.h"
#include "engine/platform/platform.h"

namespace crystalhold {

/// The one pointer, a finger or the mouse, as of this frame. A frame sees at most one press or one release, so a tap
/// that is quicker than a frame is spread over two and never lost.
class Input {
public:
    /// In pixels from the bottom left.
    static Vec2 position() { return state().position; }

    static bool isHeld() { return state().held; }
    static bool wasPressed() { return state().pressed; }
    static bool wasReleased() { return state().released; }

    /// The right mouse button.
    static bool wasSecondaryPressed() { return state().secondaryPressed; }

    /// Notches turned in this frame, positive away from the user.
    static float wheel() { return state().wheel; }

private:
    friend class Engine;

    struct State {
        std::deque<PointerEvent> backlog;
        Vec2 position;
        float wheel = 0;
        bool held = false;
        bool pressed = false;
        bool released = false;
        bool secondaryPressed = false;
    };

    static State& state() { return RunScoped<State>(); }
    static void BeginFrame(std::span<const PointerEvent> events);
};

}  // namespace crystalhold
