#pragma once

#include <string_view>

#include "battle/animation/sprite_sequence.h"

namespace crystalhold {

class Direction8Renderer;

/// Shows a tower either idle or attacking, each on an object of its own. Any part may be missing; the heads act only as
/// a pair.
class TowerRenderer : public Component {
public:
    SpriteSequence* idle = nullptr;
    SpriteSequence* attack = nullptr;
    Direction8Renderer* headIdle = nullptr;
    Direction8Renderer* headAttack = nullptr;

    /// Idle, and facing up.
    virtual void Initialize();

    /// An attack motion that is already showing plays on; it starts over only after `IdleMotion`.
    virtual void StartAttackMotion() { Show(true); }
    virtual void IdleMotion() { Show(false); }

    /// `v` runs from the tower to its target.
    virtual void SetDirectionByVector(Vec2 v);

    /// For the end of an attack animation.
    void OnEndAttackMotion() { IdleMotion(); }

    /// For a frame event of the attack animation.
    void SetEventCallback(std::string_view eventName, AnimCallback callback) const;

private:
    void Show(bool attacking) const;

    bool _headExists = false;
};

/// A tower renderer with a spare attack sequence, which it keeps hidden.
class TowerRendererV2 : public TowerRenderer {
public:
    SpriteSequence* attack2 = nullptr;

    void Initialize() override;
    void StartAttackMotion() override;
    void IdleMotion() override;

private:
    void HideSpare() const;
};

}  // namespace crystalhold
