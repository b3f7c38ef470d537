/*
 * Runs callbacks by name, and lets a frame's events through once until the next BeginPass.
 */
#include "battle/animation/frame_events.h"

#include <algorithm>

namespace crystalhold {

void NamedCallbacks::Set(std::string_view name, AnimCallback callback) {
    if (const auto entry = _callbacks.find(name); entry != _callbacks.end()) {
        entry->second = std::move(callback);
    } else {
        _callbacks.emplace(name, std::move(callback));
    }
}

void NamedCallbacks::Call(std::string_view name) const {
    const auto entry = _callbacks.find(name);
    if (entry == _callbacks.end() || !entry->second) return;
    // Runs a copy, since the callback may set its own name anew and so replace the stored function
    // in mid-call.
    const AnimCallback running = entry->second;
    running();
}

void FrameEvents::Fire(std::span<const SpriteAnimClipEventData> events, int frame) {
    if (events.empty() || std::ranges::find(_calledEventFrames, frame) != _calledEventFrames.end()) return;
    // Noted before the callbacks run, so one that leads back here with this frame fires nothing
    // twice.
    _calledEventFrames.push_back(frame);
    for (const SpriteAnimClipEventData& event : events) {
        if (event.frame == frame) _registeredEvents.Call(event.eventName);
    }
}

}  // namespace crystalhold
