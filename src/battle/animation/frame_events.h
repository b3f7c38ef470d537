#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/animation/sprite_anim_data.h"

namespace crystalhold {

/// The frame at which an attack lands, and the one of a lesser hit on the way there.
inline constexpr char damageEvent[] = "DamageEvent";
inline constexpr char damageEventSmall[] = "DamageEventSmall";

using AnimCallback = std::function<void()>;

/// One callback for each name. A callback may replace or remove itself while it runs.
class NamedCallbacks {
public:
    /// An empty callback removes the entry.
    void Set(std::string_view name, AnimCallback callback);
    void Call(std::string_view name) const;

private:
    std::map<std::string, AnimCallback, std::less<>> _callbacks;
};

/// Fires the events of an animation's frames, those of each frame once in a pass.
class FrameEvents {
public:
    void SetCallback(std::string_view eventName, AnimCallback callback) {
        _registeredEvents.Set(eventName, std::move(callback));
    }

    void BeginPass() { _calledEventFrames.clear(); }
    void Fire(std::span<const SpriteAnimClipEventData> events, int frame);

private:
    NamedCallbacks _registeredEvents;
    std::vector<int> _calledEventFrames;
};

}  // namespace crystalhold
