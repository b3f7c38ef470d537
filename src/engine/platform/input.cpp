/*
 * Turns queued pointer events into the state of one frame. It stops after a press or release that
 * counts, and the rest wait in the backlog for later frames.
 */
#include "engine/platform/input.h"

#include <utility>

namespace crystalhold {

void Input::BeginFrame(std::span<const PointerEvent> events) {
    State& now = state();
    now.backlog.insert(now.backlog.end(), events.begin(), events.end());
    now.pressed = now.released = now.secondaryPressed = false;
    now.wheel = 0;

    while (!now.backlog.empty() && !now.pressed && !now.released) {
        const PointerEvent event = now.backlog.front();
        now.backlog.pop_front();
        now.position = event.position;
        switch (event.kind) {
            case PointerEvent::Kind::Move: break;
            // A press while already held reports nothing and does not end the frame, nor does a
            // release while not held.
            case PointerEvent::Kind::Press: now.pressed = !std::exchange(now.held, true); break;
            case PointerEvent::Kind::Release: now.released = std::exchange(now.held, false); break;
            case PointerEvent::Kind::SecondaryPress: now.secondaryPressed = true; break;
            case PointerEvent::Kind::Wheel: now.wheel += event.wheel; break;
        }
    }
}

}  // namespace crystalhold
