/*
 * Builds the hero, his weapon skins and the nexus as templates. BuildHero puts together body,
 * legs, range, look and overhead display from the helpers above it, each of which returns the
 * component that the hero keeps a pointer to. BuildWeapon serves twice: it fills the weapon child
 * of the hero's look, and it makes the standalone template of each weapon number. The art version
 * is read during building, so it decides there which revival display the hero gets.
 */
#include "battle/templates/player_templates.h"

#include "battle/templates/unit_parts.h"
#include "battle/units/display/character_renderer.h"
#include "battle/units/display/filled_sprite.h"
#include "battle/units/display/revival_ui.h"
#include "battle/units/display/unit_ui.h"
#include "battle/units/hero/character_unit.h"
#include "battle/units/nexus_unit.h"
#include "engine/text/format.h"
#include "foundation/assets/asset_loader.h"

namespace crystalhold {

namespace {

/// Before the nexus, just clear of its tip.
constexpr Vec2 heroStart{0, -6.4f};

// The body and the weapon move in step.
constexpr int idleRate = 6;
// Body and weapon are separate animators, so a rate changed for one alone would let them drift
// apart.
constexpr int moveRate = 12;
constexpr int dieRate = 10;

constexpr int weaponCount = 5;
constexpr int daggers = 2;

void BuildWeapon(GameObject& root, int number) {
    const std::string path = Format("Weapon/Weapon{0}", number);

    // A clip advances by one frame a screen refresh at most, and each attack restarts it. Cards raise the attack
    // speed without limit, so a blow on any later frame would in the end never land.
    ClipDef attack{path + "/Attack", 12, Play::Once, {{1, damageEvent}}};
    // The daggers strike twice per clip, with the small blow on frame 0 and the full one on frame
    // 1. Both keep to the early frames that the note above calls for. The list is not in frame
    // order.
    if (number == daggers) attack.events.push_back({0, damageEventSmall});

    AddAnimator(root,
                {{path + "/Idle", idleRate}, {path + "/Move", moveRate}, attack, {path + "/Die", dieRate, Play::Once}},
                1);
}

CharacterRenderer& AddHeroLook(GameObject& root) {
    GameObject& look = root.AddChild("Look");
    // The group takes the hero's place in the world, so the orders inside it rank only his own
    // parts: marker at -1, body at 0, weapon at 1.
    look.Add<SortingGroup>(orders::hero);
    AddSprite(look, "Hero/Marker", orders::shadow);
    auto& renderer = look.Add<CharacterRenderer>();
    renderer.character =
        &AddAnimator(look.AddChild("Body"),
                     {{"Hero/Idle", idleRate}, {"Hero/Move", moveRate}, {"Hero/Die", dieRate, Play::Once}}, 0);

    GameObject& weapon = look.AddChild("Weapon");
    BuildWeapon(weapon, 1);
    // BuildWeapon put the animator on this same object, so it has to run before the lookup.
    renderer.weapon = weapon.Get<SpriteAnimator>();
    return renderer;
}

RevivalUI& AddRevivalGauge(GameObject& display) {
    display.transform().SetLocalScale(0.6f);
    AddSprite(display, "Gauge/Back", orders::gauge);
    auto& gauge = display.Add<RevivalUI_gauge>();
    gauge.gaugeImg = &display.Add<FilledSprite>(AssetLoader::LoadSprite("Gauge/Fill"), orders::gauge);
    // Fills round the centre like a clock, where the health bars leave this flag alone.
    gauge.gaugeImg->isRadial = true;
    return gauge;
}

RevivalUI& AddRevivalDigits(GameObject& display) {
    display.transform().SetLocalScale(1.5f);
    auto& number = display.Add<RevivalUI_number>();
    number.timerRenderer = &display.Add<SpriteRenderer>(nullptr, orders::gauge);
    // There is no sprite for zero, so a digit sits one place below its value: 3 is at index 2.
    for (int digit = 1; digit <= 9; ++digit) {
        number.timerSprites.push_back(AssetLoader::LoadSprite(Format("Digit/{0}", digit)));
    }
    return number;
}

CharacterUnitUI& AddHeroDisplay(GameObject& root) {
    GameObject& overhead = root.AddChild("Overhead", {0, 1.14f});
    auto& ui = overhead.Add<CharacterUnitUI>();

    ui.hpRoot = &overhead.AddChild("HpBar");
    ui.hpRoot->transform().SetLocalScale(1.2f);
    AddSprite(*ui.hpRoot, "Bar/Back", orders::gauge);
    ui.hpBar = &ui.hpRoot->Add<FilledSprite>(AssetLoader::LoadSprite("Bar/Hero"), orders::gauge);
    AddSequence(ui.hpRoot->AddChild("Pointer", {0, 0.16f}), {"Hero/Pointer", idleRate}, orders::gauge);

    GameObject& revival = overhead.AddChild("Revival");
    // Hidden at first. It is a sibling of the health bar, not its child, so either can be shown
    // without the other.
    revival.SetActive(false);
    const bool countsInDigits = AssetLoader::Version() == AssetVersion::Version2;
    ui.revivalUI = countsInDigits ? &AddRevivalDigits(revival) : &AddRevivalGauge(revival);
    return ui;
}

void BuildHero(GameObject& root) {
    root.transform().SetLocalPosition(heroStart);
    auto& hero = root.Add<CharacterUnit>();
    hero.unitCollider = &AddBody(hero, 0.28f, orders::hero);
    // More room than his body takes, so that he does not hide the monsters which crowd round him.
    hero.agent = &AddLegs(root, {.radius = 0.48f, .avoidance = false});
    std::tie(hero.targetter, hero.targetterCollider) = AddSense(root, "Range");
    hero.unitRenderer = &AddHeroLook(root);
    hero.unitUI = &AddHeroDisplay(root);
}

void BuildNexus(GameObject& root) {
    auto& nexus = root.Add<NexusUnit>();
    AddBody(nexus, 0.7f, orders::standing, 2);
    AddSequence(root, {"Nexus/Idle", idleRate}, orders::standing);

    GameObject& bar = root.AddChild("HpBar", {0, -0.95f});
    AddSprite(bar, "Bar/NexusFrame", orders::gauge);
    nexus.hpBarImg = &bar.Add<FilledSprite>(AssetLoader::LoadSprite("Bar/NexusFill"), orders::gauge);
}

}  // namespace

void RegisterPlayerTemplates() {
    RegisterTemplate("Character/Character", BuildHero);
    RegisterTemplate("Character/Nexus", BuildNexus);
    for (int number = 1; number <= weaponCount; ++number) {
        // The number is captured by value, because the builder runs long after the loop variable
        // is gone.
        RegisterTemplate(Format("Weapon/Weapon{0}", number), [number](GameObject& root) { BuildWeapon(root, number); });
    }
}

}  // namespace crystalhold
