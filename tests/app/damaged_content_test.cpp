#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "battle/model/battle_stage.h"
#include "battle/stage/enemy_manager.h"
#include "battle/stage/stage_manager.h"
#include "battle/units/monster_unit.h"
#include "engine/io/resources.h"
#include "engine/platform/application.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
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

/// What the action throws; empty when it does not.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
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

constexpr int jelly = 6;  ///< Leaves droplets where it falls.
constexpr int droplet = 7;

TEST_F(DamagedContentTest, AnAssetThatCannotBeReadEndsTheGameAndIsNamed) {
    // Each kind of file that the game reads at the start or for its title, with its first half gone: no header, no
    // opening bracket. Each ends the game: at the start with an exception, later as failed, with a reason for the box.
    for (const std::string path : {"StaticData/Monster.json", "StaticData/Localize/Localize_3.json", "settings.json",
                                   "Version3/atlas.json", "Version3/ui0.png", "Fonts/Latin.ttf", "Fonts/Cjk.ttc"}) {
        SCOPED_TRACE(path);
        const std::string baked = ReadFile(Resources::DefaultFolder() / path);
        assetFolder.Write(path, baked.substr(baked.size() / 2));
        errors.clear();

        std::string told;
        try {
            GameDriver& driver = LaunchToTitle();
            driver.RunUntil([] { return Application::exitCode().has_value(); });
            // The atlas's pages are read when they are first drawn.
            if (!Application::exitCode()) driver.Screenshot();
            EXPECT_EQ(Application::exitCode(), EXIT_FAILURE);
            told = Application::failure().value_or("");
        } catch (const std::exception& error) {
            told = error.what();
        }
        EXPECT_THAT(told, HasSubstr((assetFolder.path() / path).string() + ": "));

        std::filesystem::remove(assetFolder.path() / path);
    }
}

TEST_F(DamagedContentTest, ADamagedSoundIsNamedWhenItIsFirstPlayed) {
    const std::string path = "Version3/Music/outgame.wav";
    const std::string baked = ReadFile(Resources::DefaultFolder() / path);
    assetFolder.Write(path, baked.substr(baked.size() / 2));

    LaunchToTitle().RunUntil([this] { return Application::exitCode() || !errors.empty(); });

    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors.front(), HasSubstr((assetFolder.path() / path).string() + ": "));
}

TEST_F(DamagedContentTest, ADamagedAtlasFailsAtEachUseAndSaysWhy) {
    // Its second sprite lies on a page that it does not list, its first page is smaller than it says, and its second
    // is not a whole image.
    assetFolder.Write("Broken/atlas.json", R"({"pages": [{"file": "small.png", "size": [8, 8]}],
        "sprites": {"a": {"page": 0, "rect": [0, 0, 4, 4], "pivot": [0, 0]},
                    "b": {"page": 3, "rect": [0, 0, 4, 4], "pivot": [0, 0]}}})");
    assetFolder.Write("Paged/atlas.json", R"({"pages": [{"file": "small.png", "size": [8, 8]},
                                                     {"file": "cut.png", "size": [4, 4]}],
        "sprites": {"small": {"page": 0, "rect": [0, 0, 4, 4], "pivot": [0, 0]},
                    "cut": {"page": 1, "rect": [0, 0, 4, 4], "pivot": [0, 0]}}})");
    Bitmap({4, 4}, {}).SavePng(assetFolder.path() / "Paged/small.png");
    Bitmap({4, 4}, {}).SavePng(assetFolder.path() / "Paged/cut.png");
    const std::string whole = ReadFile(assetFolder.path() / "Paged/cut.png");
    assetFolder.Write("Paged/cut.png", whole.substr(0, whole.size() / 2));
    LaunchToTitle();

    const std::string art = "Cannot load the art: " + assetFolder.path().string() + "/";
    for (int use = 0; use < 2; ++use) {
        EXPECT_EQ(ErrorOf([] { Sprites::Load("Broken/a"); }),
                  art + "Broken/atlas.json: a sprite lies on a page that it does not list")
            << "use " << use;
    }
    for (const auto& [path, reason] : {
             std::pair{"Paged/small", "Paged/small.png: it is 4x4 pixels, where its atlas says 8x8"},
             {"Paged/cut", "Paged/cut.png: it is not a whole PNG image"},
         }) {
        const Sprite* sprite = Sprites::Load(path);
        ASSERT_NE(sprite, nullptr) << path;
        EXPECT_EQ(ErrorOf([sprite] { sprite->ToBitmap(); }), art + reason);
    }
}

TEST_F(DamagedContentTest, EachRowThatNamesWhatDoesNotExistOrAsksForTooManyIsToldOnceAndTheBattleGoesOn) {
    // The first stage's first wave brings the slime, whose art is gone, an archer that shoots a missile that is not
    // there, a kind and a boss without rows, and a boss whose missile is drawn as the hero's arrow. The new player's
    // weapon has no skin, and the first tower no template. The jelly summons a million droplets.
    Json monsters = ShippedTable("Monster");
    RowOf(monsters, 0)["resource"] = "Nothing";
    RowOf(monsters, 5)["missile"] = 77;
    RowOf(monsters, jelly)["value2"] = 1'000'000;
    Json missiles = ShippedTable("Missile");
    RowOf(missiles, 2)["resource"] = "HeroArrow";
    Json waves = ShippedTable("Wave");
    Json& wave = RowOf(waves, 0);
    wave["monster2Id"] = 5;
    wave["monster3Id"] = 99;
    wave["lastBoss"] = 98;
    wave["lastNum"] = 1;
    wave["midBoss"] = 9;
    wave["midNum"] = 1;
    Json equips = ShippedTable("Equip");
    RowOf(equips, 4)["resource"] = "NoSkin";
    Json towers = ShippedTable("Tower");
    RowOf(towers, 0)["resource"] = "NoTower";
    for (const auto& [name, table] :
         {std::pair{"Monster", &monsters}, std::pair{"Wave", &waves}, std::pair{"Equip", &equips},
          std::pair{"Tower", &towers}, std::pair{"Missile", &missiles}}) {
        assetFolder.Write("StaticData/" + std::string(name) + ".json", table->dump());
    }
    ASSERT_TRUE(LaunchToTitle().RunUntil(GameManager::init));

    StageManager::SetSelectedStageId(0);
    GameManager::LoadBattleScene();
    game().RunFrames(2);
    game().WaitFor("Card0");
    game().Tap("Card0");
    // Until the archer has shot and the second wave has come, so that each fault was met over and over.
    StageManager& stage = *StageManager::instance();
    for (int second = 0; second < 120 && (stage.stage().waveOrder() == 0 || errors.size() < 7); ++second) {
        if (GameDriver::CanTap("Card0")) game().Tap("Card0");
        game().RunFor(1);
    }
    // Two jellies fall, and each leaves the thousand droplets that come at once. The game keeps its pace with them.
    const auto start = std::chrono::steady_clock::now();
    for (int death = 0; death < 2; ++death) {
        stage.SpawnMonster(jelly);
        stage.enemyMgr->list().back()->Die(nullptr);
    }
    const auto isDroplet = [](const MonsterUnit* monster) { return monster->monsterId() == droplet; };
    EXPECT_EQ(std::ranges::count_if(stage.enemyMgr->list(), isDroplet), 2 * maxMonstersAtOnce);
    game().RunFor(1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));

    EXPECT_THAT(errors, UnorderedElementsAreArray({
                            "The row 0 of the table Monster names the template Version3/Monster/Nothing, which does "
                            "not exist",
                            "The row 5 of the table Monster names the missile 77, which does not exist",
                            "The row 2 of the table Missile names the template Version3/Projectile/HeroArrow, which is "
                            "not of the kind needed there",
                            "The row 0 of the table Wave names the monster 99, which does not exist",
                            "The row 0 of the table Wave names the monster 98, which does not exist",
                            "The row 4 of the table Equip names the template Version3/Weapon/NoSkin, which does not "
                            "exist",
                            "The row 0 of the table Tower names the template Version3/Tower/NoTowerTower, which does "
                            "not exist",
                            "The row 6 of the table Monster asks for 1000000 summons, more than the 1000 that come at "
                            "once",
                        }));
    EXPECT_TRUE(stage.isPlaying());
}

}  // namespace
}  // namespace crystalhold
