#pragma once

#include "battle/units/display/unit_renderer.h"

namespace crystalhold {

class SpriteAnimator;

/// The hero's body and weapon, animated apart: an attack plays on the weapon alone, and finishes while the body walks.
class CharacterRenderer final : public UnitRenderer {
public:
    SpriteAnimator* character = nullptr;
    SpriteAnimator* weapon = nullptr;

    /// Keeps the present weapon, and answers false, when there is no such skin.
    bool SetWeapon(std::string_view resource);

    /// For the events of the weapon's clips.
    void SetEventCallback(std::string_view eventName, AnimCallback callback) override;

    /// Starts the weapon's attack from its beginning. Body and weapon run at `speed` until it ends or the motion
    /// changes.
    void StartAttackMotion(float speed);

private:
    void ShowMotion(UnitMotion motion) override;

    void OnEndAttackAnim();
    void SetSpeed(float speed);
};

}  // namespace crystalhold
