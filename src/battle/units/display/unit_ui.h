#pragma once

#include "engine/core/component.h"

namespace crystalhold {

class FilledSprite;
class RevivalUI;
class SpriteRenderer;

/// The hit-point bar over a monster, in either or both of two forms.
class UnitUI final : public Component {
public:
    FilledSprite* hpBar = nullptr;

    /// A sliced sprite on a child object, between `minWidth` and `width` world units long. Its left end stays put.
    SpriteRenderer* hpBarRenderer = nullptr;
    float width = 1;
    float minWidth = 0;

    void SetHpFill(float v);
};

/// What stands over the hero: the bar while alive, the countdown while dead.
class CharacterUnitUI final : public Component {
public:
    GameObject* hpRoot = nullptr;
    FilledSprite* hpBar = nullptr;
    RevivalUI* revivalUI = nullptr;

    void ShowHp(float fraction);
    void ShowRevival(float secondsLeft, float fullSeconds);
};

}  // namespace crystalhold
