#pragma once

#include "battle/units/display/unit_renderer.h"

namespace crystalhold {

class SpriteSequence;

/// A unit's look made of one sequence for each motion, each on an object of its own. A hit makes it wobble and flash.
class UnitSpriteRenderer final : public UnitRenderer {
public:
    /// All but `move` are optional.
    SpriteSequence* idle = nullptr;
    SpriteSequence* move = nullptr;
    SpriteSequence* attack = nullptr;
    SpriteSequence* die = nullptr;

    void Initialize() override { SetMotion(UnitMotion::Idle); }

    /// For the end of the attack sequence.
    void OnEndAttack() { SetMotion(UnitMotion::Idle); }

    /// A dying unit does not flash.
    void SetBlink(float blink) override;
    void StartHitEffect() override;
    void StopHitEffect() override;

private:
    void Update() override;
    void ShowMotion(UnitMotion motion) override;

    void ShowHit();

    float _t = 0;  ///< The progress of the flash, from 0 to 1.
    bool _bHitEffect = false;
};

}  // namespace crystalhold
