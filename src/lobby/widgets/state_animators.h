#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/wait.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/ui/graphics/image.h"

namespace crystalhold {

struct SpriteAnimatorState {
    SpriteFrames sprites;  ///< At least one.

    /// Asked to leave, the state first plays on until its last sprite would be next.
    bool hasExitTime = false;

    /// Otherwise it holds its last sprite.
    bool loop = false;
};

/// Plays one of several sequences on a `Target`, and switches between them on request. It starts when it wakes.
template <class Target>
class StateAnimator : public Component {
public:
    Target* target = nullptr;  ///< One on the animator's own object takes its place.
    int stateIndex = 0;        ///< The state asked for, which is entered after the current frame's wait.
    int millisecondsDelay = 200;
    bool unscaledTime = false;
    std::vector<SpriteAnimatorState> states;

    StateAnimator& SetState(int index) {
        stateIndex = index;
        return *this;
    }

    StateAnimator& SetSpeed(int delay) {
        millisecondsDelay = delay;
        return *this;
    }

    /// The target keeps its sprite.
    StateAnimator& Stop() {
        _loop.Reset();
        return *this;
    }

    void PlayRoutine(int delay, int state) {
        if (states.empty()) return;
        _loop = SetSpeed(delay).SetState(state).Stop().Loop();
    }

private:
    void Awake() override {
        if (auto* own = object().template Get<Target>()) target = own;
        PlayRoutine(200, 0);
    }

    Task<> Loop() {
        while (true) {
            const int current = stateIndex = std::clamp(stateIndex, 0, static_cast<int>(states.size()) - 1);
            const SpriteAnimatorState state = states[current];
            const std::size_t last = state.sprites.size() - 1;
            for (std::size_t frame = 0; stateIndex == current || (state.hasExitTime && frame != last);) {
                if (target != nullptr) target->sprite = state.sprites[frame];
                frame = frame < last ? frame + 1 : (state.loop ? 0 : last);
                const float seconds = static_cast<float>(millisecondsDelay) / 1000;
                co_await (unscaledTime ? RealDelay(seconds) : Delay(seconds));
            }
        }
    }

    Task<> _loop;
};

using SpriteStateAnimator = StateAnimator<SpriteRenderer>;
using UIImageStateAnimator = StateAnimator<Image>;

}  // namespace crystalhold
