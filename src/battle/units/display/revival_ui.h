#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace crystalhold {

class FilledSprite;
class SpriteRenderer;

/// Shows how long the hero stays dead.
class RevivalUI : public Component {
public:
    /// Seconds: those left, and the whole wait.
    virtual void SetTimer(float current, float max) = 0;
};

class RevivalUI_gauge final : public RevivalUI {
public:
    FilledSprite* gaugeImg = nullptr;

    void SetTimer(float current, float max) override;
};

class RevivalUI_number final : public RevivalUI {
public:
    SpriteRenderer* timerRenderer = nullptr;
    SpriteFrames timerSprites;  ///< The digits from 1 upwards.

    void SetTimer(float current, float max) override;
};

}  // namespace crystalhold
