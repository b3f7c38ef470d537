/*
 * Builds the templates of every resource version, together with those named by monster, missile
 * and weapon rows, and checks that each exists and has its pictures. It gathers the paths of one
 * version first and then instantiates them one by one.
 */
#include "battle/templates/unit_templates.h"

#include "battle/animation/sprite_animator.h"
#include "engine/render/world/sprite_renderer.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/tables/static_data_manager.h"
#include "support/engine_test.h"

namespace crystalhold {

namespace {

using UnitTemplatesTest = EngineTest;

// Walks down the tree of objects. Inactive children are passed over with all that hangs below
// them, so they may lack pictures.
void ExpectPictures(const GameObject& object, const std::string& path) {
    for (const auto* renderer : object.GetAll<SpriteRenderer>()) EXPECT_NE(renderer->sprite, nullptr) << path;
    for (const auto* animator : object.GetAll<SpriteAnimator>()) {
        for (const auto& [name, clip] : animator->data->anims) EXPECT_FALSE(clip.sprites.empty()) << path << name;
    }
    for (const GameObject* child : object.children()) {
        if (child->activeSelf()) ExpectPictures(*child, path);
    }
}

TEST_F(UnitTemplatesTest, EveryShippedRowHasItsTemplateAndEveryTemplateItsPictures) {
    RegisterUnitTemplates();
    StaticDataManager& tables = StaticDataManager::instance();
    tables.LoadAll();

    for (const char* version : {"Version1", "Version2", "Version3"}) {
        // PathOf is not told the version, so this has to be set before any path is built.
        AssetLoader::SetResourceVersion(version);
        std::vector<std::string> paths = Prefabs::Paths(version);
        // Gaps between the ids are fine, as a missing row is skipped, but rows numbered 100 or
        // higher are not looked at.
        for (int id = 0; id < 100; ++id) {
            if (const auto* row = tables.GetMonsterData(id))
                paths.push_back(AssetLoader::PathOf("Monster/" + row->resource));
            if (const auto* row = tables.GetMissileData(id))
                paths.push_back(AssetLoader::PathOf("Projectile/" + row->resource));
            if (const auto* row = tables.GetEquipData(id); row != nullptr && row->equipType == EquipType::Weapon) {
                paths.push_back(AssetLoader::PathOf("Weapon/" + row->resource));
            }
        }
        for (const std::string& path : paths) {
            const GameObject* object = Prefabs::Instantiate(path);
            // The assertion ends the test here, because the next line dereferences the object.
            ASSERT_NE(object, nullptr) << path;
            ExpectPictures(*object, path);
        }
    }
}

}  // namespace

}  // namespace crystalhold
