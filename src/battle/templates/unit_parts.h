#pragma once

#include "battle/animation/sprite_animator.h"
#include "battle/templates/template_parts.h"
#include "battle/units/unit_agent.h"
#include "battle/units/unit_base.h"
#include "battle/units/unit_targetter.h"
#include "engine/navigation/nav_motion.h"

namespace crystalhold {

// What the templates of the hero, the nexus and the monsters share.

/// An animator on the object's own renderer. A clip takes its name from the last part of its path, and the first is
/// the default.
SpriteAnimator& AddAnimator(GameObject& object, std::initializer_list<ClipDef> clips, int order);

/// The unit's body, by which it is hit and targeted, and the root for its effects, at their scale. They draw just
/// in front of a unit of that `order`, and so behind whoever stands before it.
CircleCollider& AddBody(UnitBase& unit, float radius, int order, float effectScale = 1);

UnitAgent& AddLegs(GameObject& root, const NavMotion& motion);

/// A circle round the unit with a targetter of its own. The unit sets the radius.
template <std::derived_from<UnitTargetter> T = UnitTargetter>
std::pair<UnitTargetter*, CircleCollider*> AddSense(GameObject& root, std::string name) {
    GameObject& sense = root.AddChild(std::move(name));
    return {&sense.Add<T>(), &sense.Add<CircleCollider>()};
}

}  // namespace crystalhold
