/*
 * Steps through a list of sprites in a routine that begins on enable, once the targets have been
 * looked up. The base keeps the order and the timing, while the subclasses decide where a sprite
 * goes, how many passes there are and which clock the waits use.
 */
#include "lobby/widgets/sequence_animators.h"

#include "engine/core/log.h"
#include "engine/core/wait.h"
#include "engine/render/world/sprite_renderer.h"
#include "foundation/look/theme.h"

namespace crystalhold {
namespace {

template <class Target>
void FindIfUnset(Target*& target, const GameObject& object) {
    // A target set beforehand wins over the object's own.
    if (target == nullptr) target = object.Get<Target>();
}

void ShowOn(auto* target, const Sprite* sprite) {
    if (target != nullptr) target->sprite = sprite;
}

}  // namespace

void SequenceAnimator::OnEnable() {
    if (sprites.empty()) {
        Log::Warning("[SpriteAnimator] sprites?.Length == 0");
        return;
    }
    FindTargets();
    StartRoutine(Play(passes(), frameDelay));
}

Task<> SequenceAnimator::Play(int passCount, float delay) {
    // An emptied list has to end the routine: a pass over it would never wait, and endless passes
    // would then spin without giving up control.
    for (int pass = 0; pass < passCount && !sprites.empty(); ++pass) {
        // By index, because the sprites may be replaced during a wait.
        std::size_t index = 0;
        while (index < sprites.size()) {
            Show(sprites[index++]);
            co_await (usesRealTime() ? RealDelay(delay) : Delay(delay));
        }
    }
}

void KVSpriteAnimator::FindTargets() {
    FindIfUnset(spriteRenderer, object());
}

void KVSpriteAnimator::Show(const Sprite* sprite) {
    ShowOn(spriteRenderer, sprite);
}

void KvSpriteAnimator::FindTargets() {
    // The two targets are looked up separately, so an object with both shows the frame on both.
    KVSpriteAnimator::FindTargets();
    FindIfUnset(image, object());
}

void KvSpriteAnimator::Show(const Sprite* sprite) {
    KVSpriteAnimator::Show(sprite);
    ShowOn(image, sprite);
}

void KvUIImageSpriteAnimator::FindTargets() {
    FindIfUnset(image, object());
}

void KvUIImageSpriteAnimator::Show(const Sprite* sprite) {
    ShowOn(image, sprite);
}

Widget Animated(Widget widget, std::string_view clip, float frameDelay, int repeatCount) {
    auto& animator = widget.Picture().Add<KvUIImageSpriteAnimator>();
    animator.sprites = UiFrames(clip);
    animator.frameDelay = frameDelay;
    animator.repeatCount = repeatCount;
    // Keeps the clip moving while game time stands still.
    animator.isUnscaledTime = true;
    return widget;
}

}  // namespace crystalhold
