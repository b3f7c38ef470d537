#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace crystalhold {

/// One number over time, from key to key.
struct AnimationTrack {
    struct Key {
        float time;
        float value;
    };

    std::function<void(float)> apply;
    std::vector<Key> keys;  ///< At least one, in order of time.
    bool eased = true;      ///< False moves at an even pace, as an endless spin needs.

    /// The target must be in the animator's own prefab. Shifts count from where it stands when the track is made.
    static AnimationTrack Scale(GameObject& target, std::vector<Key> keys);
    static AnimationTrack Rotation(GameObject& target, std::vector<Key> keys);
    static AnimationTrack Alpha(GameObject& target, std::vector<Key> keys);
    static AnimationTrack ShiftY(GameObject& target, std::vector<Key> keys);

    float ValueAt(float time) const;
};

/// Lasts until its last key.
struct AnimationState {
    std::vector<AnimationTrack> tracks;
    bool loops = false;
};

/// Plays one of its named states at a time, on real time.
class Animator final : public Component {
public:
    std::map<std::string, AnimationState, std::less<>> states;

    /// Played whenever the animator is enabled, unless empty.
    std::string initialState;

    /// Starts from the beginning, also when that state is playing. An unknown name is logged.
    void Play(std::string_view name);
    bool isPlaying() const { return _playing != nullptr; }

private:
    void OnEnable() override;
    void Update() override;
    void Apply();

    const AnimationState* _playing = nullptr;
    float _time = 0;
};

}  // namespace crystalhold
