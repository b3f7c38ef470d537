/*
 * Assembles the long-range towers in the same way as the melee ones: a function per kind adds
 * body, range collider and look, and hands the tower its pointers. The range colliders get no size
 * here. Minigun, missile, sniper and gas share the turret look; log, thunder and bomb add moving
 * or changing pieces of their own, which they hang under the look or the attack sprite so that
 * these follow it.
 */
#include "battle/templates/towers/tower_parts.h"
#include "battle/templates/towers/tower_templates.h"
#include "battle/towers/ranged/bomb_tower.h"
#include "battle/towers/ranged/gas_tower.h"
#include "battle/towers/ranged/log_tower.h"
#include "battle/towers/ranged/minigun_tower.h"
#include "battle/towers/ranged/missile_tower.h"
#include "battle/towers/ranged/sniper_tower.h"
#include "battle/towers/ranged/thunder_tower.h"
#include "battle/towers/renderers/bolt_tower_renderer.h"
#include "battle/towers/renderers/special_log_tower_renderer.h"

namespace crystalhold {

namespace {

void AssembleMinigun(MinigunTower& tower, const TowerParts& parts) {
    parts.AddBody({6, 2});
    parts.AddTurretLook({.framePerSec = 24, .play = Play::Loop});
    tower.circleCollider = &parts.AddRange<CircleCollider>();
}

void AssembleMissile(MissileTower& tower, const TowerParts& parts) {
    parts.AddBody({2, 2});
    // The damage frame is given only where the default does not serve; the sniper below keeps the
    // default.
    parts.AddTurretLook({.framePerSec = 20, .damageFrame = 1});
    tower.circleCollider = &parts.AddRange<CircleCollider>();
}

void AssembleSniper(SniperTower& tower, const TowerParts& parts) {
    parts.AddBody({2, 2});
    parts.AddTurretLook();
    tower.circleCollider = &parts.AddRange<CircleCollider>();
}

void AssembleGas(GasTower& tower, const TowerParts& parts) {
    parts.AddBody({2, 2});
    parts.AddTurretLook({.damageFrame = 1});
    tower.circleCollider = &parts.AddRange<CircleCollider>();
}

void AssembleLog(LogTower& tower, const TowerParts& parts) {
    parts.AddBody({3, 2});
    tower.boxCollider = &parts.AddRange<BoxCollider>();

    auto& renderer = parts.AddIdleLook<SpecialLogTowerRenderer>();
    renderer.log = &parts.look().AddChild("Log");
    AddSprite(*renderer.log, parts.PathOf("Log"), 1);
    // Built hidden, so the log stays out of sight until something activates it through
    // `renderer.log`.
    renderer.log->SetActive(false);
}

void AssembleThunder(ThunderTower& tower, const TowerParts& parts) {
    constexpr Vec2 coilTip{0, 0.7f};
    constexpr float boltLength = 2.56f;
    parts.AddBody({2, 2});
    tower.circleCollider = &parts.AddRange<CircleCollider>();

    // The clip lasts as long as the charge, so the chain takes over from the bolt.
    auto& renderer = parts.AddLook<BoltTowerRenderer>({.framePerSec = 12});
    GameObject& bolt = renderer.attack->object().AddChild("Bolt", coilTip);
    // The arc's centre lies half its length, 1.28, along +x, so its near end sits on the coil tip.
    // Bolt can then be turned and stretched about the tip: a scale of 2 along x reaches 5.12 while
    // the near end stays put.
    AddSequence(bolt.AddChild("Arc", {boltLength / 2, 0}), {"Effect/ThunderLinkEffect", 20}, 1);
    renderer.bolt = &bolt.transform();
    // Passed on because the reach at scale 1 is needed to work out a stretch for a given distance.
    renderer.boltLength = boltLength;
}

void AssembleBomb(BombTower& tower, const TowerParts& parts) {
    constexpr Vec2 display{0, -0.385f};
    parts.AddBody({2, 2});
    // A throwing motion must play once for each attack; otherwise the picture loops on its own.
    parts.AddLook({.play = BombTower::AttackMotionThrows() ? Play::Once : Play::Loop});
    tower.circleCollider = &parts.AddRange<CircleCollider>();
    tower.countSprites = FramesAt(parts.PathOf("Count"));
    // Begins on frame 0 of the same set that `countSprites` holds, so the display shows a valid
    // count before its first update.
    tower.countRenderer = &AddSprite(parts.look().AddChild("Count", display), parts.PathOf("Count/0"), 1);
}

}  // namespace

void RegisterRangedTowerTemplates() {
    RegisterTower("Minigun", AssembleMinigun);
    RegisterTower("Missile", AssembleMissile);
    RegisterTower("Sniper", AssembleSniper);
    RegisterTower("Gas", AssembleGas);
    RegisterTower("Log", AssembleLog);
    RegisterTower("Thunder", AssembleThunder);
    RegisterTower("Bomb", AssembleBomb);
}

}  // namespace crystalhold
