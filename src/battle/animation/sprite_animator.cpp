/*
 * Steps a clip's frame index with game time and puts the matching sprite on the renderer.
 * SetAnimation picks the clip and shows its first frame at once; after that Update moves the clock
 * and ShowFrame does the rest. Event and end callbacks run inside ShowFrame and may change the
 * clip there.
 */
#include "battle/animation/sprite_animator.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/world/sprite_renderer.h"

namespace crystalhold {

void SpriteAnimator::SetAnimation(std::string_view animName, bool forceReset) {
    const SpriteAnimControllerItem* item = Find(animName);
    if (item == _currentAnim && !forceReset) return;

    _currentAnim = item;
    _clock = {};
    _frameEvents.BeginPass();
    if (item == nullptr) return;
    spriteRenderer->transform().SetLocalPosition(item->anim.pivot);
    ShowFrame();
}

std::string_view SpriteAnimator::currentAnimName() const {
    return _currentAnim != nullptr ? _currentAnim->name : std::string_view();
}

void SpriteAnimator::SetEventCallback(std::string_view eventName, AnimCallback callback) {
    _frameEvents.SetCallback(eventName, std::move(callback));
}

void SpriteAnimator::SetEndCallback(std::string_view animName, AnimCallback callback) {
    _endEvents.Set(animName, std::move(callback));
}

void SpriteAnimator::ResetAnimator() {
    // Cleared before `_curData` is replaced, because it points into the old clip data, which may
    // be freed by the assignment. Without new data it stays null and Update does nothing.
    _currentAnim = nullptr;
    _curData = data;
    if (_curData) SetAnimation(_curData->defaultAnim, true);
}

void SpriteAnimator::OnEnable() {
    if (data != _curData) ResetAnimator();
}

void SpriteAnimator::Update() {
    if (_currentAnim == nullptr) return;
    _clock.elapsedTime += Time::deltaTime() * _speed;
    // At 10 frames a second, 0.25 s moves one frame on and leaves 0.15 s for the next Update.
    if (_clock.Advance(_currentAnim->anim.framePreSec)) ShowFrame();
}

const SpriteAnimControllerItem* SpriteAnimator::Find(std::string_view animName) const {
    if (!_curData) return nullptr;
    const auto item = std::ranges::find(_curData->anims, animName, &SpriteAnimControllerItem::name);
    return item != _curData->anims.end() ? &*item : nullptr;
}

void SpriteAnimator::ShowFrame() {
    const SpriteAnimControllerItem* shown = _currentAnim;
    const SpriteAnimClipData& clip = shown->anim;
    const int count = static_cast<int>(clip.sprites.size());
    if (count == 0) return;

    // The index of a finished one-shot keeps growing, so this must return before the sprite is
    // looked up.
    if (!clip.repeat && _clock.index >= count) {
        _endEvents.Call(shown->name);
        return;
    }

    _frameEvents.Fire(clip.events, _clock.index);
    if (_currentAnim != shown) return;  // An event set another clip.
    // The index wraps only after its events were looked up: with 4 sprites, index 4 fires events
    // set for frame 4, then becomes 0 and shows the first sprite.
    if (_clock.index >= count) {
        _frameEvents.BeginPass();
        _clock.index %= count;
    }
    spriteRenderer->sprite = clip.sprites[_clock.index];
}

}  // namespace crystalhold
