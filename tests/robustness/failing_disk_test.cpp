#include <filesystem>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/text/base64.h"
#include "engine/text/json.h"
#include "progression/save/local_dummy_server.h"
#include "support/game_test.h"

namespace crystalhold {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

using FailingDiskTest = GameTest;

// The save is a folder here, which even root cannot read as a file.
TEST_F(FailingDiskTest, ASaveThatCannotBeReadEndsTheStartAndLeavesEverythingAsItWas) {
    Launch();
    Quit();
    const std::string previous = dataFolder.Read("preferences.previous.json");
    fs::remove(dataFolder.path() / "preferences.json");
    dataFolder.Write("preferences.json/record.json", previous);

    try {
        LaunchToTitle();
        ADD_FAILURE() << "the game started";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), AllOf(HasSubstr((dataFolder.path() / "preferences.json").string()),
                                        HasSubstr("cannot be read (Is a directory)")));
    }
    std::vector<fs::path> entries;
    for (const fs::path& entry : fs::recursive_directory_iterator(dataFolder.path())) entries.push_back(entry);
    EXPECT_THAT(entries, testing::UnorderedElementsAre(dataFolder.path() / "preferences.json",
                                                       dataFolder.path() / "preferences.json/record.json",
                                                       dataFolder.path() / "preferences.previous.json"));
    EXPECT_EQ(dataFolder.Read("preferences.previous.json"), previous);
}

TEST_F(FailingDiskTest, AFailingSaveIsToldOnScreenUntilASaveSucceedsAndThenWritesEverything) {
    constexpr const char* failed = "Progress not saved: the disk failed.";
    Launch();
    // A folder where the new file is to be written cannot be replaced or removed: every save fails until it goes.
    dataFolder.Write("preferences.tmp/in_the_way", "");
    game().Debug("GainTowers");
    game().RunFor(0.5f);
    EXPECT_TRUE(GameDriver::Shows(failed));

    // Every frame fails again, and the player is reminded once a minute; a toast lasts a few seconds, so they are
    // counted as they appear.
    const auto toastsIn = [&](float seconds) {
        int toasts = 0;
        for (bool showed = true; seconds > 0; seconds -= 0.25f) {
            game().RunFor(0.25f);
            const bool shows = GameDriver::Shows(failed);
            toasts += shows && !showed;
            showed = shows;
        }
        return toasts;
    };
    EXPECT_EQ(toastsIn(59), 0);
    EXPECT_EQ(toastsIn(6), 1);
    // Nor does a new change that fails bring the toast back before its minute.
    ASSERT_FALSE(GameDriver::Shows(failed));
    game().Debug("GainTowers");
    EXPECT_EQ(toastsIn(1), 0);

    fs::remove_all(dataFolder.path() / "preferences.tmp");
    game().RunFor(0.5f);
    EXPECT_TRUE(GameDriver::Shows("Progress saved again."));
    Quit();

    // Both grants that failed to be saved are on the disk now.
    const Json save = ParseJson(dataFolder.Read("preferences.json"));
    const Json record = ParseJson(*DecodeBase64(save[LocalDummyServer::key_userdata].get<std::string>()));
    EXPECT_EQ(record["towerList"][0]["cardCount"], 201);
}

}  // namespace
}  // namespace crystalhold
