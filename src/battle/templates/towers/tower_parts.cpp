/*
 * Builds the object tree that towers have in common: a "Look" child with the pictures, an
 * "Effects" child, and optionally a collider, a turning head and hidden flourishes. Callers add
 * parts in any mix, and the methods write the pointers they create into the tower and its
 * renderer. RegisterTowerAndPreview then files the finished builder beside a translucent preview.
 */
#include "battle/templates/towers/tower_parts.h"

#include "battle/towers/renderers/direction8_renderer.h"
#include "battle/units/battle_layers.h"
#include "battle/units/utils.h"
#include "engine/text/format.h"

namespace crystalhold {

namespace {

constexpr Vec2 headPosition{0, 0.24f};
constexpr float previewOpacity = 0.72f;

/// In cells. A log in the next lane passes a body that is this much smaller than its footprint.
constexpr float bodyClearance = 0.3f;

}  // namespace

TowerParts::TowerParts(Tower& tower, std::string resource)
    : _tower(tower), _resource(std::move(resource)), _look(tower.object().AddChild("Look")) {
    // The group exists from the start, so AddBody only changes its order and may be called before
    // or after the look is added.
    _look.Add<SortingGroup>(orders::floor);
    tower.effectRoot = &tower.object().AddChild("Effects");
}

void TowerParts::AddBody(Vec2 cells) const {
    _look.Get<SortingGroup>()->sortingOrder = orders::standing;
    AddObstacle(cells);
}

void TowerParts::AddObstacle(Vec2 cells) const {
    // A body of 2 by 2 cells gets a box of 1.7 by 1.7 cells, converted to world units.
    _tower.object().Add<BoxCollider>((cells - bodyClearance) * Utils::distancePerUnit).SetLayer(layers::tower);
}

void TowerParts::AddTurretLook(const AttackClipDef& attack) const {
    // Comes first, because it creates the renderer that the two heads are hung on.
    TowerRenderer& renderer = AddLook(attack);
    renderer.headIdle = &AddHead("Idle", idleFramePerSec, Play::Loop);
    renderer.headAttack = &AddHead("Attack", attack.framePerSec, attack.play);
}

GameObject& TowerParts::AddFlourish(GameObject& parent, std::string_view clipName, int framePerSec, int order) const {
    GameObject& flourish = parent.AddChild(std::string(clipName));
    // Captures the child and not `this`: RegisterTower passes a temporary TowerParts, which is
    // gone long before the clip ends.
    AddSequence(flourish, Clip(clipName, framePerSec, Play::Once), order).endCallback.Bind([&flourish] {
        flourish.SetActive(false);
    });
    flourish.SetActive(false);
    return flourish;
}

ClipDef TowerParts::Clip(std::string_view clipName, int framePerSec, Play play) const {
    return {PathOf(clipName), framePerSec, play};
}

std::string TowerParts::PathOf(std::string_view spriteName) const {
    return Format("Tower/{0}/{1}", _resource, spriteName);
}

void TowerParts::AddAttackClip(const AttackClipDef& attack) const {
    ClipDef clip = Clip("Attack", attack.framePerSec, attack.play);
    // Tests whether a frame was given, not its value, so frame 0 counts. The event must be in the
    // clip before AddSequence takes it.
    if (attack.damageFrame) clip.events.push_back({*attack.damageFrame, damageEvent});

    // Needs the renderer that AddIdleLook has stored in the tower, hence the order of calls in
    // AddLook.
    TowerRenderer& renderer = *_tower.turretRenderer;
    renderer.attack = &AddSequence(_look.AddChild("Attack"), clip);
    renderer.attack->endCallback.Bind([&renderer] { renderer.OnEndAttackMotion(); });
    renderer.attack->object().SetActive(false);
}

Direction8Renderer& TowerParts::AddHead(std::string_view motion, int framePerSec, Play play) const {
    // For the resource "X", the way "Up" and the motion "Idle" this reads "Tower/X/Head/Up/Idle".
    const auto frames = [&](std::string_view way) { return FramesAt(PathOf(Format("Head/{0}/{1}", way, motion))); };

    GameObject& object = _look.AddChild(Format("Head{0}", motion), headPosition);
    auto& head = object.Add<Direction8Renderer>();
    head.spriteRoot = &object.transform();
    head.spriteRenderer = &object.Add<SpriteRenderer>(nullptr, 1);
    head.upSprites = frames("Up");
    head.leftUpSprites = frames("LeftUp");
    head.leftSprites = frames("Left");
    head.leftDownSprites = frames("LeftDown");
    head.downSprites = frames("Down");
    head.framePerSec = framePerSec;
    head.repeat = play == Play::Loop;
    return head;
}

// "Energy" gives the templates "Tower/EnergyTower" and "Tower/Preview/EnergyTowerPreview", the
// latter showing the picture "Tower/Energy/Preview". The picture's path is formatted at once, as
// `resource` is only a view and may not outlive this call.
void RegisterTowerAndPreview(std::string_view resource, const Builder& builder) {
    RegisterTemplate(Format("Tower/{0}Tower", resource), builder);
    RegisterTemplate(Format("Tower/Preview/{0}TowerPreview", resource),
                     [picture = Format("Tower/{0}/Preview", resource)](GameObject& root) {
                         AddSprite(root, picture, orders::preview).color.a = previewOpacity;
                     });
}

}  // namespace crystalhold
