/*
 * Shows eight directions with five sets of pictures by mirroring the left-hand sets for the right.
 * Each change of direction goes through Face, which sets mirroring and picture together, while
 * Update moves the shared clock through the frames.
 */
#include "battle/towers/renderers/direction8_renderer.h"

#include <algorithm>
#include <array>

#include "engine/core/time.h"
#include "engine/render/world/sprite_renderer.h"

namespace crystalhold {

using enum TurretDirection;

void Direction8Renderer::Initialize() {
    _clock = {};
    // Calls Face directly, since SetDirection would do nothing if the direction were already Up.
    Face(Up);
}

void Direction8Renderer::SetDirection(TurretDirection direction) {
    if (direction != _direction) Face(direction);
}

void Direction8Renderer::SetDirectionByAngle(float degrees) {
    constexpr std::array counterClockwise{Left, LeftDown, Down, RightDown, Right, RightUp, Up, LeftUp};
    // Expects degrees from -180 to 180. Sectors are 45 wide: 0 passes four ends and stops at 22.5,
    // which is Right. Left straddles the seam, so -170 matches first and 170 falls through to the
    // last line.
    float sectorEnd = -157.5f;
    for (const TurretDirection direction : counterClockwise) {
        if (degrees <= sectorEnd) return SetDirection(direction);
        sectorEnd += 45;
    }
    SetDirection(Left);
}

void Direction8Renderer::OnEnable() {
    _clock = {};
    UpdateSprite();
}

void Direction8Renderer::Update() {
    _clock.elapsedTime += Time::deltaTime();
    if (_clock.Advance(framePerSec)) UpdateSprite();
}

const SpriteFrames& Direction8Renderer::currentSprites() const {
    switch (_direction) {
        case Left:
        case Right: return leftSprites;
        case LeftUp:
        case RightUp: return leftUpSprites;
        case LeftDown:
        case RightDown: return leftDownSprites;
        case Down: return downSprites;
        case Up: break;
    }
    return upSprites;
}

// The frame index is kept but capped to the new set: index 5 becomes 3 in a set of four.
void Direction8Renderer::Face(TurretDirection direction) {
    _direction = direction;
    const bool mirrored = direction == RightUp || direction == Right || direction == RightDown;
    spriteRoot->SetLocalScale({mirrored ? -1 : 1, 1});

    // At once, or the old picture would show in the new mirroring until the next frame step.
    _clock.index = std::clamp(static_cast<int>(currentSprites().size()) - 1, 0, _clock.index);
    UpdateSprite();
}

void Direction8Renderer::UpdateSprite() {
    const SpriteFrames& sprites = currentSprites();
    const int count = static_cast<int>(sprites.size());
    if (count == 0) return;
    // Without repeat, running past the last frame raises the callback and leaves the picture as it
    // is. With repeat, index 4 of four frames wraps to 0.
    if (!repeat && _clock.index >= count) return endCallback.Raise();
    _clock.index %= count;
    spriteRenderer->sprite = sprites[_clock.index];
}

}  // namespace crystalhold
