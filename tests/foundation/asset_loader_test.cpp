#include "foundation/assets/asset_loader.h"

#include "engine/render/world/sprite_renderer.h"
#include "foundation/assets/asset_sprite_selector.h"
#include "foundation/localisation/localize_data_manager.h"
#include "foundation/record/equip_model.h"
#include "foundation/record/reward.h"
#include "support/engine_test.h"

namespace crystalhold {
namespace {

using AssetLoaderTest = EngineTest;

TEST_F(AssetLoaderTest, FindsSpritesInTheCurrentVersionOrTheirStandIns) {
    AssetLoader::SetResourceVersion("Version2");
    LocalizeDataManager::SetUserLanguage(SystemLanguage::Japanese);
    for (const auto& [sprite, path] : {
             std::pair(Reward(PropertyType::Tower, 7, 1).GetIcon(), "Sprites/TowerIcon/PLW_Turret_Icon_0007"),
             {Reward(PropertyType::Gold, 1).GetIcon(), "Sprites/Property/1"},
             {Reward(std::make_shared<EquipModel>(EquipModel{.equipId = 6}), 1).GetIcon(), "Sprites/EquipIcon/6"},
             {AssetLoader::LoadUpgradeIcon(9000), "Sprites/UpgradeIcon/QVR_upgrade_0001"},
             {AssetLoader::LoadMapImage(903), "Sprites/Map/3"},
             {AssetLoader::LoadGradeUI(9), "Grade/-1"},
             {AssetLoader::LoadPopupGradeUI(2), "PopupGrade/2"},
             {AssetLoader::LoadTalentSlotImage(TalentType::main, TalentOpenType::acquired),
              "Sprites/Talent/mainSlot_2"},
             {AssetLoader::LoadTitleLogo(), "Sprites/Title/QVR_Title_En"},
         }) {
        // Without this check a wrong path would pass, since two failed loads compare equal as
        // null.
        EXPECT_NE(sprite, nullptr) << path;
        EXPECT_EQ(sprite, Sprites::Load(std::string("Version2/") + path)) << path;
    }
    EXPECT_EQ(AssetLoader::LoadTowerIcon(99), nullptr);
}

TEST_F(AssetLoaderTest, MakesTemplatesOfTheCurrentVersion) {
    // Empty sprites will do, as they are told apart by address. The selector keeps pointers to
    // them, so they must outlive the templates.
    const Sprite meadow;
    const Sprite dunes;
    Prefabs::Register("Version3/Tower/Preview/LogTowerPreview", [&](GameObject& root) {
        root.Add<SpriteRenderer>();
        root.Add<AssetSpriteSelector>().res = {{"Version3", &meadow}, {"Version1", &dunes}};
    });

    const auto* preview = AssetLoader::LoadTowerPreviewTemplate<SpriteRenderer>("Log");
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->sprite, &meadow);
    // The builder above adds no SortingGroup by name, yet the finished template must carry one
    // with order 2.
    EXPECT_EQ(preview->object().Get<SortingGroup>()->sortingOrder, 2);

    AssetLoader::SetResourceVersion("Version1");
    // Only a Version3 path was registered, so the same name now gives null and the earlier
    // template is not reused. A missing monster throws instead.
    EXPECT_EQ(AssetLoader::LoadTowerPreviewTemplate<SpriteRenderer>("Log"), nullptr);
    EXPECT_THROW(AssetLoader::LoadMonster<SpriteRenderer>("Slime"), std::runtime_error);
}

}  // namespace

}  // namespace crystalhold
