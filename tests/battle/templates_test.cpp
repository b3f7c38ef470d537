/*
 * Checks, for each of three resource versions, that the templates the game asks for exist and that
 * their pictures are complete. The names come from three sources: the version's own list of
 * templates, the fixed list below and the shipped data tables. Each path is instantiated, and
 * ExpectPictures then walks the object and its children. The version's own list brings in
 * templates that nothing names, while the other two reveal names without a template.
 */
#include <algorithm>

#include "battle/animation/sprite_animator.h"
#include "battle/animation/sprite_sequence.h"
#include "battle/battle.h"
#include "battle/effects/sprite_effect.h"
#include "battle/towers/renderers/direction8_renderer.h"
#include "battle/units/display/filled_sprite.h"
#include "battle/units/display/revival_ui.h"
#include "engine/render/world/sprite_renderer.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/tables/static_data_manager.h"
#include "support/engine_test.h"

namespace crystalhold {

namespace {

/// What the rules ask for by name. A missing one would only go unseen, or be replaced by the general hit effect.
constexpr const char* namedByTheRules[] = {
    "Character/Character",          "Character/Nexus",
    "Effect/AttackUpEffect",        "Effect/BladeHitEffect",
    "Effect/BleedEffect",           "Effect/BurnEffect",
    "Effect/ElectricAuraEffect",    "Effect/ElectricEffect",
    "Effect/FlameHitEffect",        "Effect/FreezeBigEffect",
    "Effect/FreezeEffect",          "Effect/HitEffect",
    "Effect/LogHitEffect",          "Effect/MinigunHitEffect",
    "Effect/MissileHitEffect",      "Effect/MissileUpHitEffect",
    "Effect/PoisonEffect",          "Effect/SlowEffect",
    "Effect/SpikeHitEffect",        "Effect/StunEffect",
    "Effect/ThunderEffect",         "Effect/ThunderLinkEffect",
    "Effect/ThunderTargetEffect",   "Effect/TowerLevelUpEffect",
    "Effect/Weapon4HitEffect",      "Projectile/GasProjectile",
    "Projectile/LogProjectile",     "Projectile/MinigunBullet",
    "Projectile/MissileProjectile", "Projectile/SniperProjectile",
    "Projectile/Weapon4Projectile", "SpecialObject/BombObject",
    "SpecialObject/PoisonArea",     "SpecialObject/PoisonBigArea",
};

// Gives names without a version, which the caller turns into paths with PathOf. The tables have to
// be loaded before any row is read.
std::vector<std::string> NamedByTheShippedTables() {
    StaticDataManager& tables = StaticDataManager::instance();
    tables.LoadAll();

    std::vector<std::string> paths;
    for (const TowerStaticData& row : tables.GetTowerDataList()) {
        // Each tower needs two templates: a resource "Log" gives "Tower/LogTower" and
        // "Tower/Preview/LogTowerPreview".
        paths.push_back("Tower/" + row.resource + "Tower");
        paths.push_back("Tower/Preview/" + row.resource + "TowerPreview");
    }
    // Monsters, missiles and equipment are found by trying each id from 0 to 999. Gaps are
    // harmless, since an id without a row gives null and is skipped, but a row with an id of 1000
    // or more would go unchecked, so this bound must stay above the largest.
    constexpr int beyondEveryId = 1000;
    for (int id = 0; id < beyondEveryId; ++id) {
        if (const auto* row = tables.GetMonsterData(id)) paths.push_back("Monster/" + row->resource);
        if (const auto* row = tables.GetMissileData(id)) paths.push_back("Projectile/" + row->resource);
        // Other kinds of equipment add no path, so their resource names are not held against any
        // template.
        if (const auto* row = tables.GetEquipData(id); row != nullptr && row->equipType == EquipType::Weapon) {
            paths.push_back("Weapon/" + row->resource);
        }
    }
    return paths;
}

/// Also in what is hidden at first.
void ExpectPictures(const GameObject& object) {
    SCOPED_TRACE(object.name());
    // Belongs to this object alone: each child starts again from false, so an animated parent does
    // not excuse a child's empty renderer.
    bool isAnimated = false;
    const auto expectClip = [&](const SpriteFrames& frames, const std::vector<SpriteAnimClipEventData>& events = {}) {
        // Set even if the clip turns out faulty, so that a bad clip is not reported a second time
        // through the renderer.
        isAnimated = true;
        EXPECT_FALSE(frames.empty());
        EXPECT_EQ(std::ranges::count(frames, nullptr), 0);
        // Frames count from 0: a clip of 6 allows events at 0 to 5. std::ssize gives a signed
        // length, so a signed frame number is compared without conversion.
        for (const auto& event : events) EXPECT_LT(event.frame, std::ssize(frames)) << event.eventName;
    };

    for (const auto* sequence : object.GetAll<SpriteSequence>()) expectClip(sequence->sprites, sequence->events);
    for (const auto* effect : object.GetAll<SpriteEffect>()) expectClip(effect->sprites);
    for (const auto* countdown : object.GetAll<RevivalUI_number>()) expectClip(countdown->timerSprites);
    for (const auto* animator : object.GetAll<SpriteAnimator>()) {
        // One animator holds several clips, and the trace adds the clip's name so that a failure
        // can be told from its neighbours.
        for (const SpriteAnimControllerItem& item : animator->data->anims) {
            SCOPED_TRACE(item.name);
            expectClip(item.anim.sprites, item.anim.events);
        }
    }
    for (const auto* head : object.GetAll<Direction8Renderer>()) {
        for (const SpriteFrames& frames :
             {head->upSprites, head->leftUpSprites, head->leftSprites, head->leftDownSprites, head->downSprites}) {
            expectClip(frames);
        }
    }

    // Must come after all the clip checks. A renderer may start without a sprite if something on
    // the same object is animated; otherwise it needs one of its own.
    for (const auto* renderer : object.GetAll<SpriteRenderer>()) EXPECT_TRUE(isAnimated || renderer->sprite != nullptr);
    // Gauges get no such exemption, whether or not the object is animated.
    for (const auto* gauge : object.GetAll<FilledSprite>()) EXPECT_NE(gauge->sprite, nullptr);
    for (const GameObject* child : object.children()) ExpectPictures(*child);
}

class ShippedTemplates : public EngineTest, public testing::WithParamInterface<const char*> {};

TEST_P(ShippedTemplates, EveryNameHasItsTemplateAndEveryTemplateItsPictures) {
    // The version is set first because the names below are resolved by PathOf, and should lead to
    // the same version as the listed paths.
    AssetLoader::SetResourceVersion(GetParam());
    RegisterBattle();

    // A path may come up more than once, from this list and from the names added below; it is then
    // merely checked again.
    std::vector<std::string> paths = Prefabs::Paths(GetParam());
    for (const char* name : namedByTheRules) paths.push_back(AssetLoader::PathOf(name));
    for (const std::string& name : NamedByTheShippedTables()) paths.push_back(AssetLoader::PathOf(name));

    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const GameObject* object = Prefabs::Instantiate(path);
        // The object is dereferenced next, so a missing template ends the test for this version
        // and the paths after it are not tried.
        ASSERT_NE(object, nullptr);
        ExpectPictures(*object);
    }
}

INSTANTIATE_TEST_SUITE_P(, ShippedTemplates, testing::Values("Version1", "Version2", "Version3"));

}  // namespace

}  // namespace crystalhold
