/*
 * Adds the components that units share to an object under construction: an animator with its
 * clips, a body that can be hit, and the parts for walking.
 */
#include "battle/templates/unit_parts.h"

#include "battle/units/unit_target.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/world/motion_smoothing.h"

namespace crystalhold {

SpriteAnimator& AddAnimator(GameObject& object, std::initializer_list<ClipDef> clips, int order) {
    auto data = std::make_shared<SpriteAnimControllerData>();
    for (const ClipDef& clip : clips) {
        // "Projectile/LogProjectile/Move" is named "Move". A path without a slash keeps its whole
        // text, because npos + 1 wraps round to 0.
        data->anims.push_back({clip.path.substr(clip.path.rfind('/') + 1),
                               {.framePreSec = clip.framePerSec,
                                .repeat = clip.play == Play::Loop,
                                .sprites = FramesAt(clip.path),
                                .events = clip.events}});
    }
    // There must be at least one clip, since front() of an empty list is undefined.
    data->defaultAnim = data->anims.front().name;

    auto& animator = object.Add<SpriteAnimator>();
    animator.spriteRenderer = &object.Add<SpriteRenderer>(nullptr, order);
    animator.data = std::move(data);
    return animator;
}

CircleCollider& AddBody(UnitBase& unit, float radius, int order, float effectScale) {
    GameObject& root = unit.object();
    // The tiny step down in y is what sorts the effects in front of a unit with the same order.
    unit.effectRoot = &root.AddChild("Effects", {0, -0.001f});
    unit.effectRoot->Add<SortingGroup>(order);
    unit.effectRoot->transform().SetLocalScale(effectScale);
    root.Add<UnitTarget>(&unit);
    return root.Add<CircleCollider>(radius);
}

UnitAgent& AddLegs(GameObject& root, const NavMotion& motion) {
    auto& agent = root.Add<NavAgent>();
    agent.SetRadius(motion.radius);
    agent.SetAvoidance(motion.avoidance);
    root.Add<MotionSmoothing>();
    return root.Add<UnitAgent>();
}

}  // namespace crystalhold
