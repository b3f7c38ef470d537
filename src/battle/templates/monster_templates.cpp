/*
 * Describes each monster as a row of data and builds all of them with one function. Registration
 * only stores a builder per row; when a template is instantiated, BuildMonster adds the unit, its
 * body, legs, senses, health bar and look, and wires the pointers through which MonsterUnit and
 * its renderer reach these parts. A new monster therefore needs a row in the table and art under
 * its path, but no code.
 */
#include "battle/templates/monster_templates.h"

#include "battle/templates/unit_parts.h"
#include "battle/units/display/filled_sprite.h"
#include "battle/units/display/monster_renderer.h"
#include "battle/units/display/unit_ui.h"
#include "battle/units/monster_unit.h"
#include "foundation/assets/asset_loader.h"

namespace crystalhold {

namespace {

struct Build {
    const char* shadow;
    float bodyRadius;
    float elbowRoom;  ///< Less than the body, so that a crowd overlaps a little and still flows through a gap.
    float effectScale;
    float barScale;
};

constexpr Build small{"Shadow/Small", 0.28f, 0.2f, 1, 0.58f};
constexpr Build middle{"Shadow/Middle", 0.38f, 0.26f, 1.15f, 0.68f};
constexpr Build large{"Shadow/Large", 0.5f, 0.32f, 1.4f, 0.85f};
constexpr Build boss{"Shadow/Boss", 0.7f, 0.42f, 2, 1.7f};

struct MonsterDef {
    const char* resource;
    Build build;
    float height;  ///< Of the top of its head above its position.
    int order = orders::standing;
};

// Rows without a third setting stand on the ground. The fliers name their order, which draws them
// above whatever stands.
constexpr MonsterDef monsters[] = {
    {"Slime", small, 0.7f},
    {"Brute", large, 1.2f},
    {"Imp", small, 0.8f},
    {"Wolf", middle, 0.8f},
    {"Bat", small, 0.8f, orders::flying},
    {"Archer", small, 0.8f},
    {"Jelly", middle, 0.95f},
    {"Droplet", small, 0.5f},
    {"Beetle", middle, 0.8f},
    {"Shroom", middle, 0.95f},
    {"Ghost", middle, 1.1f, orders::flying},
    {"Golem", large, 1.2f},
    {"Wasp", small, 0.95f, orders::flying},
    {"SlimeKing", boss, 1.85f},
    {"Ogre", boss, 1.85f},
    {"Dragon", boss, 1.85f, orders::flying},
    {"Lich", boss, 1.9f},
};

/// The dunes' bars shrink and keep their round ends; the others are cut off.
UnitUI& AddHpBar(GameObject& root, const MonsterDef& def) {
    // The gap above the head grows with the bar: 0.7 + 0.05 * 0.58 = 0.729 for the slime, 1.85 +
    // 0.05 * 1.7 = 1.935 for its king.
    GameObject& bar = root.AddChild("HpBar", {0, def.height + 0.05f * def.build.barScale});
    bar.transform().SetLocalScale(def.build.barScale);
    AddSprite(bar, "Bar/Back", orders::bar);

    auto& ui = bar.Add<UnitUI>();
    // Just one of `hpBarRenderer` and `hpBar` is set here, depending on the art version at the
    // time of building, so code that uses them has to check which one it has.
    if (AssetLoader::Version() == AssetVersion::Version1) {
        ui.width = 0.58f;
        ui.minWidth = 0.1f;
        ui.hpBarRenderer = &AddSprite(bar.AddChild("Fill"), "Bar/Monster", orders::bar);
        ui.hpBarRenderer->size = Vec2{ui.width, ui.minWidth};
    } else {
        ui.hpBar = &bar.Add<FilledSprite>(AssetLoader::LoadSprite("Bar/Monster"), orders::bar);
    }
    return ui;
}

void BuildMonster(GameObject& root, const std::string& path, const MonsterDef& def) {
    auto& monster = root.Add<MonsterUnit>();
    AddBody(monster, def.build.bodyRadius, def.order, def.build.effectScale);
    monster.agent = &AddLegs(root, {.radius = def.build.elbowRoom});
    std::tie(monster.targetter, monster.rangeCollider) = AddSense(root, "Range");
    std::tie(monster.detector, monster.dectectorCollider) = AddSense<EnemyTargetter>(root, "Detector");
    monster.unitUI = &AddHpBar(root, def);

    GameObject& look = root.AddChild("Look");
    monster.unitRenderer = &look.Add<MonsterRenderer>();
    // The shadow hangs on the root rather than on Look, so that flipping or moving the look leaves
    // it in place.
    monster.unitRenderer->shadow = &AddSprite(root, def.build.shadow, orders::shadow);
    monster.unitRenderer->animator = &AddAnimator(
        look, {{path + "/Move", 10}, {path + "/Attack", 14, Play::Once}, {path + "/Die", 14, Play::Once}}, def.order);
}

}  // namespace

void RegisterMonsterTemplates() {
    for (const MonsterDef& def : monsters) {
        const std::string path = std::string("Monster/") + def.resource;
        // The path is a local of this pass and must be copied, since the builder runs later. The
        // reference to the row stays valid because the table has static storage.
        RegisterTemplate(path, [path, &def](GameObject& root) { BuildMonster(root, path, def); });
    }
}

}  // namespace crystalhold
