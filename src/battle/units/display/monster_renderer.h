#pragma once

#include "battle/units/display/unit_renderer.h"

namespace crystalhold {

class SpriteAnimator;
class SpriteRenderer;

/// A monster's look. It has no clip for standing: it moves, attacks or dies.
class MonsterRenderer final : public UnitRenderer {
public:
    SpriteAnimator* animator = nullptr;
    SpriteRenderer* shadow = nullptr;  ///< Optional.

    void Initialize() override { SetShadow(true); }
    void SetEndDieAnimEvent(AnimCallback callback);
    void SetShadow(bool shown);

private:
    void ShowMotion(UnitMotion motion) override;

    void OnEndAttackAnim();
};

}  // namespace crystalhold
