/*
 * Assembles the close-range towers, one function per kind. Each receives the tower component and a
 * TowerParts helper, adds collider, look and effects through the helper, and stores in the tower
 * the pointers it will work with. The two wall towers share MountOnWall for their body and range
 * box.
 */
#include "battle/templates/towers/tower_parts.h"
#include "battle/templates/towers/tower_templates.h"
#include "battle/towers/melee/blade_tower.h"
#include "battle/towers/melee/flame_shot_tower.h"
#include "battle/towers/melee/freeze_tower.h"
#include "battle/towers/melee/gravity_tower.h"
#include "battle/towers/melee/hook_tower.h"
#include "battle/towers/melee/spike_tower.h"
#include "battle/units/utils.h"

namespace crystalhold {

namespace {

/// The tower sets the box's length.
void MountOnWall(TowerFlipable& tower, const TowerParts& parts) {
    parts.AddBody({1, 2});
    tower.boxCollider = &parts.AddRange<BoxCollider>();
    tower.boxCollider->SetSize(Vec2{1, 2} * Utils::distancePerUnit);
}

void AssembleBlade(BladeTower& tower, const TowerParts& parts) {
    parts.AddObstacle({1, 1});
    parts.AddLook({.framePerSec = 24, .play = Play::Loop});
    tower.circleCollider = &parts.AddRange<CircleCollider>();
    // Drawn at the cloud order, so the sweep passes beneath units and towers.
    tower.sweep = &parts.AddFlourish(tower.object(), "Sweep", 20, orders::cloud);
    tower.sweepRadius = 1.4f;
}

void AssembleFlameShot(FlameShotTower& tower, const TowerParts& parts) {
    constexpr Vec2 nozzle{-0.6f, 0};
    MountOnWall(tower, parts);
    parts.AddLook();

    // The flame's pivot is the tower's centre, and it is to be stretched about the nozzle.
    GameObject& jet = tower.object().AddChild("Jet", nozzle);
    // The two offsets cancel, leaving the flame's pivot on the tower's centre. Scaling Jet by 2
    // along x moves that pivot from 0 to -0.6 + 2 * 0.6 = 0.6, while the nozzle stays at -0.6.
    AddSequence(jet.AddChild("Flame", -nozzle), parts.Clip("Flame", 15, Play::Once), orders::projectile);
    tower.attackEffect = &jet;
    tower.flameLength = 2.6f;
}

void AssembleFreeze(FreezeTower& tower, const TowerParts& parts) {
    parts.AddBody({2, 2});
    parts.AddLook();
    tower.circleCollider = &parts.AddRange<CircleCollider>();
    tower.attackMotion1 = &parts.AddFlourish(tower.object(), "Burst", 16, orders::cloud);
    tower.attackMotion2 = &parts.AddFlourish(tower.object(), "Burst", 16, orders::cloud);
    // Both bursts play the same clip; the scale makes the second reach further out.
    tower.attackMotion2->transform().SetLocalScale(1.4f);
}

void AssembleSpike(SpikeTower&, const TowerParts& parts) {
    parts.AddLook();
    // The size is final here and no pointer is kept, which is why the tower parameter has no name.
    parts.AddRange<BoxCollider>().SetSize(Vec2{4, 2} * Utils::distancePerUnit);
}

void AssembleGravity(GravityTower& tower, const TowerParts& parts) {
    parts.AddLook();
    tower.boxCollider = &parts.AddRange<BoxCollider>();
    // One below the floor order, so traps and clouds are drawn over the field but the ground stays
    // under it.
    tower.fieldRenderer = &AddSprite(tower.object(), parts.PathOf("Field"), orders::floor - 1);
}

void AssembleHook(HookTower& tower, const TowerParts& parts) {
    MountOnWall(tower, parts);
    parts.AddLook({.damageFrame = 2});
}

}  // namespace

void RegisterMeleeTowerTemplates() {
    // CreateTower loads a template by the `resource` of the tower's data, so a name changed here
    // has to change in that table too.
    RegisterTower("Blade", AssembleBlade);
    RegisterTower("FlameShot", AssembleFlameShot);
    RegisterTower("Freeze", AssembleFreeze);
    RegisterTower("Spike", AssembleSpike);
    RegisterTower("Gravity", AssembleGravity);
    RegisterTower("Hook", AssembleHook);
}

}  // namespace crystalhold
