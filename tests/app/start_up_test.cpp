#include <filesystem>

#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "engine/io/resources.h"
#include "engine/platform/application.h"
#include "foundation/assets/asset_loader.h"
#include "support/game_test.h"

namespace crystalhold {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using StartUpTest = GameTest;

TEST_F(StartUpTest, TheTitleFillsItsBarAndGivesWayToTheLobbyOfTheArtVersion) {
    for (const int version : {1, 2, 3}) {
        SCOPED_TRACE(version);
        def.game.artVersion = version;
        LaunchToTitle().RunFor(0.7f);
        EXPECT_TRUE(GameDriver::Shows("loading..."));
        EXPECT_FALSE(GameDriver::CanTap("Version1") || GameDriver::CanTap("Stage0") ||
                     GameDriver::CanTap("DebugButton"));

        ASSERT_TRUE(game().RunUntil([] { return GameDriver::Shows("99"); }));
        game().WaitForLobby();

        EXPECT_EQ(Scenes::activeName(), "MainScene" + std::to_string(version));
        EXPECT_EQ(AssetLoader::ResourceVersion(), "Version" + std::to_string(version));
        EXPECT_THAT(errors, testing::IsEmpty());
    }
}

TEST_F(StartUpTest, AMalformedTableEndsTheGameAndLeavesTheSaveAlone) {
    Launch();
    Quit();
    const std::string save = dataFolder.Read("preferences.json");
    ASSERT_THAT(save, HasSubstr("UserData"));
    assetFolder.Write("StaticData/Talent.json", R"({"data":[{"cost":"free"}]})");

    LaunchToTitle();

    EXPECT_EQ(Application::exitCode(), EXIT_FAILURE);
    EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr("Talent"), HasSubstr("row 0: cost"))));
    Quit();
    EXPECT_EQ(dataFolder.Read("preferences.json"), save);
}

TEST_F(StartUpTest, AMissingTableEndsTheGame) {
    namespace fs = std::filesystem;
    for (const fs::path table : {"StaticData/Wave.json", "StaticData/Localize/Localize_2.json"}) {
        // The installed assets but for one table.
        const TemporaryFolder assets;
        for (const fs::path& entry : fs::directory_iterator(Resources::DefaultFolder())) {
            if (entry.filename() != "StaticData") fs::create_symlink(entry, assets.path() / entry.filename());
        }
        fs::copy(Resources::DefaultFolder() / "StaticData", assets.path() / "StaticData", fs::copy_options::recursive);
        fs::remove(assets.path() / table);
        errors.clear();

        Simulation simulation;
        Resources::SetFolders({assets.path()});
        StartGame({});
        simulation.RunFrames();

        EXPECT_EQ(Application::exitCode(), EXIT_FAILURE);
        EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr(table.stem().string()), HasSubstr("missing"))));
    }
}

}  // namespace
}  // namespace crystalhold
