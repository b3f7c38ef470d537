/*
 * Drives properties of interface objects from keyed tracks. Each factory pairs the keys with a
 * function that writes one property. Play picks a state and shows its first values at once; Update
 * then adds real time and has Apply write the value of each track. `_playing` points into
 * `states`, so the playing entry must stay in the map until it ends.
 */
#include "engine/ui/animator.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/widget.h"

namespace crystalhold {

AnimationTrack AnimationTrack::Scale(GameObject& target, std::vector<Key> keys) {
    return {[&target](float scale) { target.transform().SetLocalScale(scale); }, std::move(keys)};
}

AnimationTrack AnimationTrack::Rotation(GameObject& target, std::vector<Key> keys) {
    return {[&target](float degrees) { target.transform().SetLocalRotation(degrees); }, std::move(keys)};
}

AnimationTrack AnimationTrack::Alpha(GameObject& target, std::vector<Key> keys) {
    CanvasGroup* group = Widget(target).Group();
    return {[group](float alpha) { group->alpha = alpha; }, std::move(keys)};
}

AnimationTrack AnimationTrack::ShiftY(GameObject& target, std::vector<Key> keys) {
    RectTransform& rect = RectTransform::Of(target);
    return {[&rect, rest = rect.anchoredPosition()](float y) { rect.SetAnchoredPosition(rest + Vec2{0, y}); },
            std::move(keys)};
}

// Holds the first value before the first key and the last value after the last. With keys (0, 1)
// and (2, 3), time 0.5 gives progress 0.25: 1.5 at an even pace, 1.3125 when eased.
float AnimationTrack::ValueAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    // `next` is strictly later than `last`, so two keys at one time make a jump and not a division
    // by zero.
    const float progress = (time - last.time) / (next->time - last.time);
    return Lerp(last.value, next->value, eased ? glm::smoothstep(0.0f, 1.0f, progress) : progress);
}

void Animator::Play(std::string_view name) {
    const auto state = states.find(name);
    if (state == states.end()) {
        Log::Warning(object().name() + " has no animation state " + std::string(name));
        return;
    }
    _playing = &state->second;
    _time = 0;
    Apply();
}

void Animator::OnEnable() {
    if (!initialState.empty()) Play(initialState);
}

void Animator::Update() {
    if (_playing == nullptr) return;
    _time += Time::unscaledDeltaTime();
    Apply();
}

void Animator::Apply() {
    float length = 0;
    for (const AnimationTrack& track : _playing->tracks) length = std::max(length, track.keys.back().time);
    // In a loop of 2 seconds, 2.3 becomes 0.3, always below the length, so the end test further
    // down stops only a loop of length 0.
    if (_playing->loops && length > 0) _time = std::fmod(_time, length);

    for (const AnimationTrack& track : _playing->tracks) track.apply(track.ValueAt(_time));
    // Comes after the tracks are applied, so that they rest on their last values.
    if (_time >= length) _playing = nullptr;
}

}  // namespace crystalhold
