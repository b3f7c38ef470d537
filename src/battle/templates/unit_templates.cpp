/*
 * Registers the units and what goes with them: the player and monster templates first, then their
 * shots, hit effects, status effects and the electric aura. The monster shots share one builder
 * and differ only by their row in a table, whereas the hero's two have a builder each. Hits play
 * once, but the status effects loop, since a status has no fixed length.
 */
#include "battle/templates/unit_templates.h"

#include "battle/projectiles/hero_projectiles.h"
#include "battle/projectiles/monster_projectile.h"
#include "battle/templates/monster_templates.h"
#include "battle/templates/player_templates.h"
#include "battle/templates/template_parts.h"
#include "engine/physics/collider.h"

namespace crystalhold {

namespace {

struct MonsterShotDef {
    const char* name;
    float radius;
    Color trail;
};

// A new row is enough to add a shot: the name gives both its template path and its look.
constexpr MonsterShotDef monsterShots[] = {
    {"MonsterArrow", 0.08f, Color::Hex(0xFFFFFF, 0.5f)}, {"MonsterSpore", 0.14f, Color::Hex(0xD9A8FF, 0.6f)},
    {"MonsterSting", 0.08f, Color::Hex(0xFFE066, 0.5f)}, {"MonsterFireball", 0.22f, Color::Hex(0xFF8A30, 0.8f)},
    {"MonsterOrb", 0.18f, Color::Hex(0xA8F060, 0.8f)},
};

void BuildMonsterShot(GameObject& root, const MonsterShotDef& def) {
    root.Add<MonsterProjectile>();
    root.Add<CircleCollider>(def.radius);
    AddShotLook(root, def.name);
    // The trail grows with the shot: a radius of 0.08 gives a width of 0.12, and 0.22 gives 0.33.
    AddTrail(root, {.seconds = 0.15f, .width = 1.5f * def.radius, .color = def.trail});
}

void BuildHeroArrow(GameObject& root) {
    root.Add<WeaponTargetProjectile>();
    root.Add<CircleCollider>(0.1f);
    AddShotLook(root, "HeroArrow");
    AddTrail(root, {.seconds = 0.12f, .width = 0.14f, .color = Color::Hex(0x9BE8FF, 0.8f)});
}

void BuildLanceWave(GameObject& root) {
    auto& wave = root.Add<Weapon4Projectile>();
    // The projectile keeps a pointer to its box, unlike the arrow, whose circle is added and left
    // alone.
    wave.boxCollider = &root.Add<BoxCollider>(Vec2{0.5f, 1.28f});
    AddShotLook(root, "Weapon4Projectile");
}

/// A ring that runs out to the edge of what the storm mail's aura strikes.
void BuildElectricAura(GameObject& root) {
    // Borrows the energy tower's pulse pictures at a faster rate, so changing those pictures
    // changes this aura too.
    AddSpriteEffect(root, {"Tower/Energy/Pulse", 16}, orders::cloud);
    root.transform().SetLocalScale(0.72f);
}

}  // namespace

void RegisterUnitTemplates() {
    RegisterPlayerTemplates();
    RegisterMonsterTemplates();

    RegisterTemplate("Projectile/HeroArrow", BuildHeroArrow);
    RegisterTemplate("Projectile/Weapon4Projectile", BuildLanceWave);
    for (const MonsterShotDef& def : monsterShots) {
        // Capturing the row by reference is sound because the table is static and outlives every
        // template.
        RegisterTemplate(std::string("Projectile/") + def.name,
                         [&def](GameObject& root) { BuildMonsterShot(root, def); });
    }

    for (const char* hit : {"HitEffect", "Weapon4HitEffect"}) RegisterSpriteEffect(hit, 20, Play::Once);
    for (const char* status :
         {"StunEffect", "PoisonEffect", "SlowEffect", "BleedEffect", "BurnEffect", "ElectricEffect"}) {
        RegisterSpriteEffect(status, 10, Play::Loop);
    }
    RegisterTemplate("Effect/ElectricAuraEffect", BuildElectricAura);
}

}  // namespace crystalhold
