#pragma once

#include "battle/animation/frame_clock.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace crystalhold {

class SpriteRenderer;

enum class TurretDirection { Left, LeftUp, Up, RightUp, Right, RightDown, Down, LeftDown };

/// Animates a turret's head in eight directions from five lists of frames: the right ones mirror the left.
class Direction8Renderer : public Component {
public:
    Transform* spriteRoot = nullptr;  ///< What is mirrored.
    SpriteRenderer* spriteRenderer = nullptr;
    SpriteFrames upSprites;
    SpriteFrames leftUpSprites;
    SpriteFrames leftSprites;
    SpriteFrames leftDownSprites;
    SpriteFrames downSprites;
    int framePerSec = 15;
    bool repeat = true;
    Event<> endCallback;  ///< Raised at every frame step that a one-shot takes past its last frame.

    /// Faces up, on the first frame.
    void Initialize();

    TurretDirection direction() const { return _direction; }
    void SetDirection(TurretDirection direction);
    void SetDirectionByVector(Vec2 v) { SetDirectionByAngle(AngleOf(v)); }

    /// Degrees from the +x axis, in [-180, 180]. The border of two directions belongs to the clockwise one.
    void SetDirectionByAngle(float degrees);

private:
    void OnEnable() override;
    void Update() override;

    const SpriteFrames& currentSprites() const;
    void Face(TurretDirection direction);
    void UpdateSprite();

    TurretDirection _direction = TurretDirection::Up;
    FrameClock _clock;
};

}  // namespace crystalhold
