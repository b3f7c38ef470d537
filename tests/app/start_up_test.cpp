/*
 * Starts the game under good and bad conditions and checks what the player and the log are told. A
 * good start leads from the title to the lobby of the chosen art version. A malformed or missing
 * table ends the game with a failure code and one error that names the table. An unusable data
 * folder or save makes StartGame throw, and StartFailureInPlayersWords turns that exception into
 * the text for the player.
 */
#include <algorithm>
#include <cctype>
#include <filesystem>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>

#include "engine/core/scenes.h"
#include "engine/io/file_descriptor.h"
#include "engine/io/resources.h"
#include "engine/platform/application.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/startup/start_failure.h"
#include "support/game_test.h"
#include "support/scoped_variable.h"

namespace crystalhold {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using StartUpTest = GameTest;

TEST_F(StartUpTest, TheTitleFillsItsBarAndGivesWayToTheLobbyOfTheArtVersion) {
    for (const int version : {1, 2, 3}) {
        SCOPED_TRACE(version);
        // Set before the launch, as the scene and the asset folder expected below both follow from
        // it.
        def.game.artVersion = version;
        LaunchToTitle().RunFor(0.7f);
        EXPECT_TRUE(GameDriver::Shows("loading..."));
        // Nothing of the lobby may be tapped while the title is still loading.
        EXPECT_FALSE(GameDriver::CanTap("Version1") || GameDriver::CanTap("Stage0") ||
                     GameDriver::CanTap("DebugButton"));

        // The bar must be seen nearly full before the lobby is awaited, so a title that skips its
        // progress fails here.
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
    // Makes sure that there is a real save to compare with, as two blank texts would also be
    // equal.
    ASSERT_THAT(save, HasSubstr("UserData"));
    // Valid JSON with a value of the wrong type, so the failure comes from reading the row and the
    // error can name row and column.
    assetFolder.Write("StaticData/Talent.json", R"({"data":[{"cost":"free"}]})");

    LaunchToTitle();

    EXPECT_EQ(Application::exitCode(), EXIT_FAILURE);
    EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr("Talent"), HasSubstr("row 0: cost"))));
    // The save is read after quitting, so that a write made on the way out would be noticed too.
    Quit();
    EXPECT_EQ(dataFolder.Read("preferences.json"), save);
}

TEST_F(StartUpTest, AMissingTableEndsTheGame) {
    namespace fs = std::filesystem;
    for (const fs::path table : {"StaticData/Wave.json", "StaticData/Localize/Localize_2.json"}) {
        // The installed assets but for one table.
        const TemporaryFolder assets;
        for (const fs::path& entry : fs::directory_iterator(Resources::DefaultFolder())) {
            // The other entries are only linked. StaticData is copied, because removing a table
            // through a link would delete the installed one.
            if (entry.filename() != "StaticData") fs::create_symlink(entry, assets.path() / entry.filename());
        }
        fs::copy(Resources::DefaultFolder() / "StaticData", assets.path() / "StaticData", fs::copy_options::recursive);
        fs::remove(assets.path() / table);
        // The list is shared by both rounds, and the check below allows exactly one error.
        errors.clear();

        Simulation simulation;
        Resources::SetFolders({assets.path()});
        StartGame({});
        simulation.RunFrames();

        EXPECT_EQ(Application::exitCode(), EXIT_FAILURE);
        EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr(table.stem().string()), HasSubstr("missing"))));
    }
}

// A data folder or a save that cannot be used is the player's to mend: they read why in their own language, with the
// system's reason. A fault in the texts themselves can only be told in English.
TEST_F(StartUpTest, AFolderOrSaveThatCannotBeUsedIsToldInThePlayersLanguage) {
    namespace fs = std::filesystem;
    // Three obstacles: a plain file where a parent folder is needed, a folder where the save file
    // belongs, and a folder that another game holds.
    dataFolder.Write("a-file", "");
    dataFolder.Write("save/preferences.json/in_the_way", "");
    dataFolder.Write("used/preferences.json", "{}");
    // Plays a second running game. A flock belongs to the open file and not to the process, so
    // this one also shuts out the game started in this same process, for as long as the descriptor
    // stays open.
    const FileDescriptor otherGame(open((dataFolder.path() / "used").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_EQ(flock(otherGame.get(), LOCK_EX | LOCK_NB), 0);
    const struct {
        fs::path folder;
        fs::path named;      ///< What cannot be used.
        std::string reason;  ///< The system's, as it names it.
    } cases[] = {
        {dataFolder.path() / "a-file/data", dataFolder.path() / "a-file/data", "Not a directory"},
        {dataFolder.path() / "save", dataFolder.path() / "save/preferences.json", "Is a directory"},
        {dataFolder.path() / "used", dataFolder.path() / "used", ""},
    };
    // The system's reasons in its own words, as they are without a locale: the log's.
    const ScopedVariable locale("LC_ALL", "C");
    const TemporaryFolder brokenTexts;
    // JSON that breaks off in the middle, so these texts cannot be parsed.
    brokenTexts.Write("StaticData/Localize/Localize_3.json", R"({"data":[)");

    // Three obstacles, five languages and two states of the texts make thirty starts.
    for (const auto& [folder, named, reason] : cases) {
        for (const auto language : {SystemLanguage::English, SystemLanguage::Japanese, SystemLanguage::Korean,
                                    SystemLanguage::ChineseSimplified, SystemLanguage::ChineseTraditional}) {
            for (const bool textsBroken : {false, true}) {
                SCOPED_TRACE(testing::Message() << folder << " in language " << static_cast<int>(language)
                                                << (textsBroken ? " with broken texts" : ""));
                EngineDef engine;
                if (textsBroken) engine.assetOverrides = {brokenTexts.path()};
                const Simulation simulation(engine, {.language = language});
                try {
                    StartGame({.dataDir = folder});
                    // Reached only if StartGame returns, which would otherwise pass unnoticed.
                    ADD_FAILURE() << "the game started";
                } catch (const std::exception& error) {
                    const std::string english = error.what();
                    EXPECT_THAT(english, AllOf(HasSubstr(named.string()), HasSubstr(reason)));
                    std::string words = StartFailureInPlayersWords(error);
                    // With English chosen, or with no usable translation, the message is the
                    // exception's own text and there is nothing left to take apart.
                    if (language == SystemLanguage::English || textsBroken) {
                        EXPECT_EQ(words, english);
                        continue;
                    }
                    // The English follows, for a box without the fonts of the player's script. All before it but the
                    // folder and the reason is in that script.
                    ASSERT_TRUE(words.ends_with("\n\n" + english)) << words;
                    // Cuts off the English and the two line breaks before it.
                    words.resize(words.size() - english.size() - 2);
                    for (const std::string& told : {named.string(), reason}) {
                        const std::size_t at = words.find(told);
                        // Stops here if the text is absent, as erasing at npos would throw.
                        ASSERT_NE(at, std::string::npos) << words;
                        words.erase(at, told.size());
                    }
                    EXPECT_TRUE(std::ranges::none_of(words, [](char c) { return std::isalpha(c) != 0; })) << words;
                }
            }
        }
    }
}

}  // namespace
}  // namespace crystalhold
