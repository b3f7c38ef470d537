#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/animation/sprite_sequence.h"
#include "battle/effects/sprite_effect.h"
#include "battle/templates/sorting_orders.h"
#include "engine/core/game_object.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/render/world/trail_renderer.h"

namespace crystalhold {

// What the builders of the battle's templates share. All paths leave out the art version: a builder runs when its
// template is instantiated, and takes the sprites of the version that is current then.

/// Registers one builder under `path` in each art version.
void RegisterTemplate(std::string_view path, const Builder& builder);

enum class Play { Once, Loop };

/// A flip-book: the frames `path`/0, `path`/1 and so on.
struct ClipDef {
    std::string path;
    int framePerSec = 10;
    Play play = Play::Loop;
    std::vector<SpriteAnimClipEventData> events;
};

const SpriteFrames& FramesAt(std::string_view path);

// Each of these adds to the object it is given.

SpriteRenderer& AddSprite(GameObject& object, std::string_view path, int order = 0);
SpriteSequence& AddSequence(GameObject& object, const ClipDef& clip, int order = 0);

/// Gives `effect` a renderer and the clip's frames.
void DressEffect(SpriteEffect& effect, const ClipDef& clip, int order);

template <std::derived_from<SpriteEffect> T = SpriteEffect>
T& AddSpriteEffect(GameObject& object, const ClipDef& clip, int order = orders::effect) {
    T& effect = object.Add<T>();
    DressEffect(effect, clip, order);
    return effect;
}

/// Registers "Effect/`name`" as a sprite effect of the frames at that same path.
void RegisterSpriteEffect(std::string_view name, int framePerSec, Play play);

/// The picture of a shot that points along +x: the frames at "Projectile/`name`", drawn smoothly between steps. The
/// caller adds the projectile component and the collider.
void AddShotLook(GameObject& root, std::string_view name);

/// A trail behind a pooled object. The def's sprite is filled in.
void AddTrail(GameObject& root, TrailDef trail);

}  // namespace crystalhold
