#pragma once

#include <span>
#include <vector>

#include "battle/effects/sprite_effect.h"

namespace crystalhold {

class UnitBase;

/// The mark on one victim of a chain lightning. It follows the victim, and stays behind when that disappears.
class ThunderTargetEffect : public SpriteEffect {
public:
    void Init(UnitBase& target);
    void Release() override;

private:
    void Update() override;

    void Follow();
    void Forget();

    Handle<UnitBase> _target;
    Subscription _disappearance;
};

/// The bolt between two marks: its sprite, drawn along x about its middle, is stretched from one to the other.
class ThunderLinkEffect : public SpriteEffect {
public:
    void Init(ThunderTargetEffect& a, ThunderTargetEffect& b);

private:
    void Update() override;

    void Place();

    Handle<ThunderTargetEffect> _thunder1;
    Handle<ThunderTargetEffect> _thunder2;
    float _spriteWidth = 2.56f;  ///< World units.
};

/// A chain lightning: a mark on each victim and a bolt from each to the next. It stands at the world's origin.
class ThunderEffect : public EffectBase {
public:
    static constexpr float duration = 0.5f;

    void Init(std::span<UnitBase* const> targets);
    void Release() override;

private:
    void Update() override;

    template <class T>
    T* AddPart(std::string_view effectName);

    std::vector<Handle<EffectBase>> _parts;
    float _elapsedTime = 0;
};

}  // namespace crystalhold
