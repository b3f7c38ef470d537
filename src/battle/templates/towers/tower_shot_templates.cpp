/*
 * Registers what towers send out: homing shots, the sniper shot, the rolling log, the bomb and the
 * poison areas. Each builder adds the component with the behaviour to the root, then colliders and
 * pictures, and hands the component pointers to the parts it drives. Where a picture's end
 * matters, a callback leads from the clip back into the component, which decides what follows.
 */
#include <optional>

#include "battle/effects/sequence_effect.h"
#include "battle/projectiles/areas/bomb_object.h"
#include "battle/projectiles/areas/poison_area.h"
#include "battle/projectiles/towers/gas_projectile.h"
#include "battle/projectiles/towers/hook_projectile.h"
#include "battle/projectiles/towers/log_projectile.h"
#include "battle/projectiles/towers/missile_projectile.h"
#include "battle/projectiles/towers/sniper_projectile.h"
#include "battle/projectiles/towers/thunder_projectile.h"
#include "battle/templates/template_parts.h"
#include "battle/templates/towers/tower_templates.h"
#include "battle/towers/ranged/bomb_tower.h"
#include "battle/units/battle_layers.h"
#include "battle/units/unit_targetter.h"
#include "engine/render/world/motion_smoothing.h"

namespace crystalhold {

namespace {

// The name serves twice, as the template's path under "Projectile/" and as the key for the look.
// Name and trail are captured by value, since the builder outlives this call.
template <class Shot>
void RegisterHomingShot(const std::string& name, std::optional<TrailDef> trail = {}) {
    RegisterTemplate("Projectile/" + name, [name, trail](GameObject& root) {
        root.Add<Shot>();
        root.Add<CircleCollider>(0.1f);
        AddShotLook(root, name);
        if (trail) AddTrail(root, *trail);
    });
}

// The box is 0.8 long and centred 0.3 behind the shot, so it spans from 0.7 behind to 0.1 ahead.
void BuildSniperShot(GameObject& root) {
    root.Add<SniperProjectile>();
    AddShotLook(root, "SniperProjectile");
    AddTrail(root, {.seconds = 0.15f, .width = 0.14f, .color = Color::Hex(0xFFF3B0)});

    // It reaches back over the whole of the last step, so that the shot jumps over nobody.
    root.Add<BoxCollider>(Vec2{0.8f, 0.2f}).SetOffset({-0.3f, 0});
}

void BuildLog(GameObject& root) {
    auto& log = root.Add<LogProjectile>();
    // The tower layer is in the mask because TowerParts puts the bodies that break logs there.
    root.Add<BoxCollider>(Vec2{1.7f, 0.45f}).SetMask(MaskOf(layers::enemyTarget, layers::tower));
    root.Add<MotionSmoothing>();
    log.move = &AddSequence(root.AddChild("Move"), {"Projectile/LogProjectile/Move", 12}, orders::flying);
    log.die = &AddSequence(root.AddChild("Die"), {"Projectile/LogProjectile/Die", 12, Play::Once}, orders::flying);
    log.die->endCallback.Bind([&log] { log.OnEndDie(); });
}

void BuildBomb(GameObject& root) {
    auto& bomb = root.Add<BombObject>();
    // Adds one stage of the bomb as a child that plays once and then calls `atEnd` on the bomb.
    // The member pointer is copied into the callback, as the parameter is gone once the helper
    // returns; the bomb is captured by reference and lives on the same root.
    const auto addStage = [&](const std::string& name, int framePerSec, void (BombObject::*atEnd)()) {
        GameObject& stage = root.AddChild(name);
        const ClipDef clip{"SpecialObject/BombObject/" + name, framePerSec, Play::Once};
        AddSequence(stage, clip, orders::effect).endCallback.Bind([&bomb, atEnd] { (bomb.*atEnd)(); });
        return &stage;
    };

    // This stage exists only if the tower's attack motion throws. Its end, not a frame event, then
    // calls OnDamageEvent.
    if (BombTower::AttackMotionThrows()) bomb.missileEffect = addStage("Missile", 12, &BombObject::OnDamageEvent);
    bomb.bombEffect = addStage("Explosion", 14, &BombObject::OnEndEvent);
    bomb.bombEffectRadius = 3.52f;
    bomb.bombDelay = 0.1f;
}

// `scale` enlarges only the cloud's pictures. The collider sits on the root, outside the scaled
// child, and gets no radius here.
void BuildPoisonArea(GameObject& root, float scale) {
    auto& area = root.Add<PoisonArea>();
    area.targetCollider = &root.Add<CircleCollider>();
    area.targetter = &root.Add<UnitTargetter>();

    GameObject& cloud = root.AddChild("Cloud");
    cloud.transform().SetLocalScale(scale);
    const auto addPart = [&cloud](const std::string& name, Play play) {
        auto& part =
            AddSpriteEffect(cloud.AddChild(name), {"SpecialObject/PoisonArea/" + name, 9, play}, orders::cloud);
        // The sequence keeps pointers to all three parts, so none of them may release itself when
        // its own clip is over.
        part.autoRelease = false;
        return &part;
    };

    area.effect = &cloud.Add<SequenceEffect>();
    area.effect->startEffect = addPart("Start", Play::Once);
    area.effect->doingEffect = addPart("Doing", Play::Loop);
    area.effect->endEffect = addPart("End", Play::Once);
    // The cloud is only a child. Its end is passed on to the area, which releases the whole object
    // instead of the sequence releasing itself.
    area.effect->releaseOnFinishEnd = false;
    area.effect->onFinishEnd.Bind([&area] { area.Release(); });
}

}  // namespace

void RegisterTowerShotTemplates() {
    RegisterHomingShot<TargetProjectile>("MinigunBullet");
    RegisterHomingShot<MissileProjectile>("MissileProjectile", TrailDef{0.25f, 0.22f, Color::Hex(0xFFFFFF, 0.8f)});
    RegisterHomingShot<GasProjectile>("GasProjectile", TrailDef{0.2f, 0.2f, Color::Hex(0xA6E85C, 0.8f)});
    RegisterHomingShot<ThunderProjectile>("ThunderProjectile");
    RegisterHomingShot<HookProjectile>("HookProjectile");
    RegisterTemplate("Projectile/SniperProjectile", BuildSniperShot);
    RegisterTemplate("Projectile/LogProjectile", BuildLog);

    RegisterTemplate("SpecialObject/BombObject", BuildBomb);
    RegisterTemplate("SpecialObject/PoisonArea", [](GameObject& root) { BuildPoisonArea(root, 1); });
    // The same pictures as the smaller area, drawn half as large again.
    RegisterTemplate("SpecialObject/PoisonBigArea", [](GameObject& root) { BuildPoisonArea(root, 1.5f); });
}

}  // namespace crystalhold
