#pragma once

#include <string>

#include "engine/render/sprite.h"

namespace crystalhold {

enum class EFontType {
    MonsterHitDamage,
    MonsterCriticalDamage,
    HeroHitDamage,
    HeroCriticalDamage,
    SkillDamage,
    ChargeMP,
    ChargeHP,
};

enum class FontAnimation {
    Parabola,      ///< Hops away from the attacker and sinks.
    Impact,        ///< Lands large, settles and rises.
    SlowUp,        ///< Fades in, rises and fades out.
    BounceAway,    ///< Arcs off, taking the attacker's position as its direction.
    ImpactCharge,  ///< Swells and shrinks where it is.
    RandomPop,     ///< Arcs off to either side.
};

/// How one kind of floating number looks and moves in one art version.
struct FontType {
    /// The character whose sprite is the first of `resources`.
    static constexpr char firstCharacter = ',';

    EFontType fontType = EFontType::MonsterHitDamage;
    std::string version;
    float size = 1;
    float spacing = 1;  ///< The share of its width that each digit takes up.
    int plusOrder = 0;  ///< The digits take the thousand sorting orders from here.
    SpriteFrames resources;
    FontAnimation animation = FontAnimation::Parabola;
};

}  // namespace crystalhold
