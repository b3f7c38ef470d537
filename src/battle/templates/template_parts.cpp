/*
 * Turns short descriptions of sprites, clips, effects and trails into components on a game object.
 * Registration files one builder under every art version, while FramesAt and
 * AssetLoader::LoadSprite look up the art when they are called. Call them from inside a builder,
 * therefore; art fetched at registration would be tied to the version of that moment.
 */
#include "battle/templates/template_parts.h"

#include "battle/projectiles/trail_cleaner.h"
#include "engine/core/prefabs.h"
#include "engine/render/world/motion_smoothing.h"
#include "engine/text/format.h"
#include "foundation/assets/asset_loader.h"

namespace crystalhold {

void RegisterTemplate(std::string_view path, const Builder& builder) {
    for (const AssetVersion version : {AssetVersion::Version1, AssetVersion::Version2, AssetVersion::Version3}) {
        Prefabs::Register(Format("Version{0}/{1}", version, path), builder);
    }
}

const SpriteFrames& FramesAt(std::string_view path) {
    return Sprites::LoadFrames(AssetLoader::PathOf(path));
}

SpriteRenderer& AddSprite(GameObject& object, std::string_view path, int order) {
    return object.Add<SpriteRenderer>(AssetLoader::LoadSprite(path), order);
}

SpriteSequence& AddSequence(GameObject& object, const ClipDef& clip, int order) {
    // Starts without a sprite, since the sequence supplies the frames through the pointer set
    // below.
    auto& renderer = object.Add<SpriteRenderer>(nullptr, order);
    auto& sequence = object.Add<SpriteSequence>();
    sequence.spriteRenderer = &renderer;
    sequence.sprites = FramesAt(clip.path);
    sequence.framePerSec = clip.framePerSec;
    sequence.repeat = clip.play == Play::Loop;
    sequence.events = clip.events;
    return sequence;
}

// Takes the frames, rate and looping from the clip; its events are not passed on.
void DressEffect(SpriteEffect& effect, const ClipDef& clip, int order) {
    effect.spriteRenderer = &effect.object().Add<SpriteRenderer>(nullptr, order);
    effect.sprites = FramesAt(clip.path);
    effect.framePerSec = clip.framePerSec;
    effect.repeat = clip.play == Play::Loop;
}

void RegisterSpriteEffect(std::string_view name, int framePerSec, Play play) {
    const ClipDef clip{Format("Effect/{0}", name), framePerSec, play};
    // The clip is captured by value, as it must outlive this call. Its path doubles as the
    // template's name.
    RegisterTemplate(clip.path, [clip](GameObject& root) { AddSpriteEffect(root, clip); });
}

void AddShotLook(GameObject& root, std::string_view name) {
    AddSequence(root, {Format("Projectile/{0}", name), 12}, orders::projectile);
    root.Add<MotionSmoothing>();
}

void AddTrail(GameObject& root, TrailDef trail) {
    // Replaces whatever sprite the caller set; `trail` is a copy, so the caller's own def is
    // untouched.
    trail.sprite = AssetLoader::LoadSprite("Projectile/Trail");
    root.Add<TrailRenderer>(trail).sortingOrder = orders::flying;
    root.Add<TrailCleaner>();
}

}  // namespace crystalhold
