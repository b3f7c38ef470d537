#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "battle/model/battle_stage.h"
#include "battle/stage/stage_manager.h"
#include "engine/io/resources.h"
#include "engine/platform/application.h"
#include "engine/text/json.h"
#include "foundation/startup/game_manager.h"
#include "support/game_test.h"

namespace crystalhold {
namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

Json ShippedTable(std::string_view name) {
    return ParseJson(ReadFile(Resources::DefaultFolder() / "StaticData" / (std::string(name) + ".json")));
}

Json& RowOf(Json& table, int keyIndex) {
    for (Json& row : table["data"]) {
        if (row["keyIndex"] == keyIndex) return row;
    }
    throw std::out_of_range("no such row");
}

using DamagedContentTest = GameTest;

TEST_F(DamagedContentTest, AnAssetThatCannotBeReadIsNamedInItsError) {
    // Each kind of file that the game reads, with its first half gone: no header, no opening bracket.
    for (const std::string path :
         {"StaticData/Monster.json", "StaticData/Localize/Localize_3.json", "settings.json", "Version3/atlas.json",
          "Version3/ui0.png", "Fonts/Latin.ttf", "Version3/Music/outgame.wav"}) {
        SCOPED_TRACE(path);
        const std::string baked = ReadFile(Resources::DefaultFolder() / path);
        assetFolder.Write(path, baked.substr(baked.size() / 2));
        errors.clear();

        // A file read at the start ends it with an exception; the others end the game, or are logged, when first used.
        std::string told;
        try {
            GameDriver& driver = LaunchToTitle();
            driver.RunUntil([this] { return Application::exitCode() || !errors.empty(); });
            if (errors.empty()) driver.Screenshot();
        } catch (const std::exception& error) {
            told = error.what();
        }
        if (!errors.empty()) told = errors.front();
        EXPECT_THAT(told, HasSubstr((assetFolder.path() / path).string() + ": "));

        std::filesystem::remove(assetFolder.path() / path);
    }
}

TEST_F(DamagedContentTest, EachRowThatNamesWhatDoesNotExistIsToldOnceAndTheBattleGoesOn) {
    // The first stage's first wave brings the slime, whose art is gone, an archer that shoots a missile that is not
    // there, a kind and a boss without rows. The new player's weapon has no skin, and the first tower no template.
    Json monsters = ShippedTable("Monster");
    RowOf(monsters, 0)["resource"] = "Nothing";
    RowOf(monsters, 5)["missile"] = 77;
    Json waves = ShippedTable("Wave");
    Json& wave = RowOf(waves, 0);
    wave["monster2Id"] = 5;
    wave["monster3Id"] = 99;
    wave["lastBoss"] = 98;
    wave["lastNum"] = 1;
    Json equips = ShippedTable("Equip");
    RowOf(equips, 4)["resource"] = "NoSkin";
    Json towers = ShippedTable("Tower");
    RowOf(towers, 0)["resource"] = "NoTower";
    for (const auto& [name, table] : {std::pair{"Monster", &monsters}, std::pair{"Wave", &waves},
                                      std::pair{"Equip", &equips}, std::pair{"Tower", &towers}}) {
        assetFolder.Write("StaticData/" + std::string(name) + ".json", table->dump());
    }
    ASSERT_TRUE(LaunchToTitle().RunUntil(GameManager::init));

    StageManager::SetSelectedStageId(0);
    GameManager::LoadBattleScene();
    game().RunFrames(2);
    game().WaitFor("Card0");
    game().Tap("Card0");
    // Until the archer has shot and the second wave has come, so that each fault was met over and over.
    const StageManager& stage = *StageManager::instance();
    for (int second = 0; second < 120 && (stage.stage().waveOrder() == 0 || errors.size() < 6); ++second) {
        if (GameDriver::CanTap("Card0")) game().Tap("Card0");
        game().RunFor(1);
    }

    EXPECT_THAT(errors, UnorderedElementsAreArray({
                            "The row 0 of the table Monster names the template Version3/Monster/Nothing, which does "
                            "not exist",
                            "The row 5 of the table Monster names the missile 77, which does not exist",
                            "The row 0 of the table Wave names the monster 99, which does not exist",
                            "The row 0 of the table Wave names the monster 98, which does not exist",
                            "The row 4 of the table Equip names the template Version3/Weapon/NoSkin, which does not "
                            "exist",
                            "The row 0 of the table Tower names the template Version3/Tower/NoTowerTower, which does "
                            "not exist",
                        }));
    EXPECT_TRUE(stage.isPlaying());
}

}  // namespace
}  // namespace crystalhold
