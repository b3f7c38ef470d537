#include <algorithm>
#include <filesystem>
#include <iterator>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/scenes.h"
#include "engine/text/base64.h"
#include "engine/text/json.h"
#include "engine/ui/inspection.h"
#include "progression/save/local_dummy_server.h"
#include "support/faulty_disk.h"
#include "support/game_test.h"

namespace crystalhold {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

constexpr std::string_view inTheWay = "Progress not saved: something in the data folder is in the way.";
constexpr std::string_view savedAgain = "Progress saved again.";
constexpr std::string_view diskFailed = "Progress not saved: the disk failed.";

class FailingDiskTest : public GameTest {
protected:
    /// A folder where the new file is to be written cannot be replaced or removed: every save fails until it goes.
    void BlockTheSave() { dataFolder.Write("preferences.tmp/in_the_way", ""); }
    void UnblockTheSave() { fs::remove_all(dataFolder.path() / "preferences.tmp"); }

    /// Starts the game on a disk where every save fails and taps Battle: true once the stage's first choice can be
    /// taken.
    bool StartsTheStageOnABlockedDisk() {
        BlockTheSave();
        Launch();
        game().Tap("StartButton");
        return game().RunUntil([] { return GameDriver::CanTap("Card0"); }, 5);
    }

    /// Starts the game, blocks the save and changes the record: true once the lobby tells that the save failed.
    bool ASaveFailsInTheLobby() {
        Launch();
        BlockTheSave();
        game().Debug("GainTowers");
        return game().RunUntil([] { return Showing(inTheWay) == 1; }, 1);
    }

    /// The toast rows that tell of the blocked save, half a second after a tap on the control.
    long InTheWayAfterTapping(const std::string& control) {
        game().Tap(control);
        game().RunFor(0.5f);
        return Showing(inTheWay);
    }

    /// The toast rows on screen that show the text.
    static long Showing(std::string_view text) {
        return std::ranges::count_if(VisibleTexts(), [text](const TextReport& shown) { return shown.text == text; });
    }

    /// Whether the player of `ToastsIn` takes the first card of every level-up choice in a battle at once.
    bool choosesCards = false;

    /// How many toasts of the text come within that time. A toast lasts a few seconds, so they are counted as they
    /// appear; one already showing is not counted.
    int ToastsIn(std::string_view text, float seconds) {
        int toasts = 0;
        for (bool showed = Showing(text) > 0; seconds > 0; seconds -= 0.25f) {
            if (choosesCards && GameDriver::CanTap("Card0")) game().Tap("Card0");
            game().RunFor(0.25f);
            const bool shows = Showing(text) > 0;
            toasts += shows && !showed;
            showed = shows;
        }
        return toasts;
    }
};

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
    Launch();
    BlockTheSave();
    game().Debug("GainTowers");
    game().RunFor(0.5f);
    EXPECT_EQ(Showing(inTheWay), 1);

    // Every frame fails again, and the player is reminded once a minute.
    EXPECT_EQ(ToastsIn(inTheWay, 59), 0);
    EXPECT_EQ(ToastsIn(inTheWay, 6), 1);
    // Nor does a new change that fails bring the toast back before its minute.
    ASSERT_EQ(Showing(inTheWay), 0);
    game().Debug("GainTowers");
    EXPECT_EQ(ToastsIn(inTheWay, 1), 0);

    UnblockTheSave();
    game().RunFor(0.5f);
    EXPECT_EQ(Showing(savedAgain), 1);
    Quit();

    // Both grants that failed to be saved are on the disk now.
    const Json save = ParseJson(dataFolder.Read("preferences.json"));
    const Json record = ParseJson(*DecodeBase64(save[LocalDummyServer::key_userdata].get<std::string>()));
    EXPECT_EQ(record["towerList"][0]["cardCount"], 201);
}

// Each scene has toasts of its own, and the toast of the one before went with it.
TEST_F(FailingDiskTest, ASaveThatFailsFromTheStartIsToldInEachSceneEnteredAndOnceAMinuteBetween) {
    BlockTheSave();
    LaunchToTitle();
    ASSERT_TRUE(game().RunUntil([] { return Showing(inTheWay) == 1; }, 1)) << "the loading screen tells it";
    game().WaitForLobby();
    game().RunFor(0.5f);
    EXPECT_EQ(Showing(inTheWay), 1) << "the lobby tells it at its first failing save";

    EXPECT_EQ(ToastsIn(inTheWay, 58), 0);
    EXPECT_EQ(ToastsIn(inTheWay, 6), 1);

    // Seconds after the lobby's reminder.
    ASSERT_EQ(Showing(inTheWay), 0);
    game().Tap("StartButton");
    ASSERT_TRUE(game().RunUntil([] { return Scenes::activeName() == "BattleScene"; }));
    ASSERT_TRUE(game().RunUntil([] { return GameDriver::CanTap("Card0"); }, 1)) << "the stage's first choice";
    game().Tap("Card0");
    game().RunFor(0.5f);
    EXPECT_EQ(Showing(inTheWay), 1) << "the battle tells it at its first failing save";
    choosesCards = true;  // toasts wait while a choice is open
    EXPECT_EQ(ToastsIn(inTheWay, 58), 0);
    EXPECT_EQ(ToastsIn(inTheWay, 6), 1);
}

// The popup of a recovered save comes when the player is loaded, and the toast at the first save that fails, which is
// the load's own: the toast would hide its words.
TEST_F(FailingDiskTest, AToastThatComesWhileTheRecoveryPopupIsOpenWaitsUntilItCloses) {
    Launch();
    Quit();
    Json save = ParseJson(dataFolder.Read("preferences.json"));
    std::string& text = save[LocalDummyServer::key_userdata].get_ref<std::string&>();
    text[40] = text[40] == 'A' ? 'B' : 'A';
    dataFolder.Write("preferences.json", save.dump());
    BlockTheSave();

    LaunchToTitle();
    const auto popupShows = [] { return GameDriver::CanTap("SaveRecoveryOk"); };
    ASSERT_TRUE(game().RunUntil(popupShows, 2));
    for (int frame = 0; frame < 300 && popupShows(); ++frame) {
        ASSERT_EQ(Showing(inTheWay), 0) << "frame " << frame;
        game().RunFrames();
    }
    EXPECT_EQ(ToastsIn(inTheWay, 1), 0);
    game().Tap("SaveRecoveryOk");
    game().RunFor(0.5f);
    EXPECT_FALSE(popupShows());
    EXPECT_EQ(Showing(inTheWay), 1);
}

// The scene that told it ends a few frames later, and its toasts with it.
TEST_F(FailingDiskTest, ASaveThatRecoversAsTheBattleBeginsIsToldInTheBattle) {
    ASSERT_TRUE(ASaveFailsInTheLobby());

    UnblockTheSave();
    game().Tap("StartButton");
    ASSERT_TRUE(game().RunUntil([] { return Scenes::activeName() == "BattleScene"; }));
    ASSERT_TRUE(game().RunUntil([] { return GameDriver::CanTap("Card0"); }, 1)) << "the stage's first choice";
    game().Tap("Card0");
    game().RunFor(0.5f);
    EXPECT_EQ(Showing(savedAgain), 1);
    EXPECT_EQ(Showing(inTheWay), 0);
    EXPECT_EQ(ToastsIn(savedAgain, 10), 0);
}

// The toasts stand in front of the battle's panels, and the first card's words lie where the first toast shows.
TEST_F(FailingDiskTest, AToastThatComesWhileTheLevelUpPanelIsOpenHidesNoneOfItsWordsAndIsToldOnceACardIsChosen) {
    ASSERT_TRUE(ASaveFailsInTheLobby());
    UnblockTheSave();
    game().Tap("StartButton");
    ASSERT_TRUE(game().RunUntil([] { return Scenes::activeName() == "BattleScene"; }));

    const auto cardWords = [] {
        std::vector<Rect> cards;
        for (const ControlReport& control : VisibleControls()) {
            if (control.name.starts_with("Card")) cards.push_back(control.rect);
        }
        std::vector<TextReport> words;
        std::ranges::copy_if(VisibleTexts(), std::back_inserter(words), [&cards](const TextReport& shown) {
            return std::ranges::any_of(cards, [&shown](const Rect& card) { return card.Overlaps(shown.rect); });
        });
        return words;
    };
    ASSERT_TRUE(game().RunUntil([&] { return !cardWords().empty(); }, 1)) << "the stage's first choice";
    for (int frame = 0; frame < 300; ++frame) {
        for (const TextReport& toast : VisibleTexts()) {
            if (toast.text != savedAgain) continue;
            for (const TextReport& words : cardWords()) {
                ASSERT_FALSE(toast.rect.Overlaps(words.rect)) << "frame " << frame << " hides \"" << words.text << '"';
            }
        }
        game().RunFrames();
    }

    game().Tap("Card0");
    game().RunFor(0.5f);
    EXPECT_EQ(Showing(savedAgain), 1);
}

// The options can be opened over the level-up choice; closed, they leave it holding the toasts.
TEST_F(FailingDiskTest, AToastWaitsWhileTheBattleIsPausedAndForAChoiceLeftOpenUnderThePause) {
    ASSERT_TRUE(StartsTheStageOnABlockedDisk()) << "the stage's first choice";
    InTheWayAfterTapping("Pause");
    EXPECT_EQ(InTheWayAfterTapping("Resume"), 0) << "over the choice";
    EXPECT_EQ(InTheWayAfterTapping("Card0"), 1) << "the battle tells it once the card is chosen";

    EXPECT_EQ(InTheWayAfterTapping("Pause"), 0) << "over the options";
    EXPECT_EQ(ToastsIn(inTheWay, 65), 0) << "the reminder waits too";
    EXPECT_EQ(InTheWayAfterTapping("Resume"), 1);
}

TEST_F(FailingDiskTest, AReminderWaitsWhileTheResultIsOpenAndTheLobbyTellsIt) {
    ASSERT_TRUE(StartsTheStageOnABlockedDisk()) << "the stage's first choice";
    game().Tap("Card0");
    game().Tap("Pause");
    game().Tap("GiveUp");
    ASSERT_TRUE(game().RunUntil([] { return GameDriver::CanTap("BackToLobby"); }, 5)) << "the result";
    EXPECT_EQ(ToastsIn(inTheWay, 65), 0);
    game().Tap("BackToLobby");
    game().WaitForLobby();
    game().RunFor(0.5f);
    EXPECT_EQ(Showing(inTheWay), 1);
}

TEST_F(FailingDiskTest, ASaveThatRecoversJustAfterAReminderIsToldOnlyAsSavedAgain) {
    ASSERT_TRUE(ASaveFailsInTheLobby());
    ASSERT_TRUE(game().RunUntil([] { return Showing(inTheWay) == 0; }, 5));
    ASSERT_TRUE(game().RunUntil([] { return Showing(inTheWay) == 1; }, 60)) << "the reminder";

    // A toast of another kind is left to run out.
    game().Tap("Tab3");
    const std::string notOpen = "This area isn't open yet.";
    UnblockTheSave();
    game().RunFor(0.5f);
    EXPECT_EQ(Showing(inTheWay), 0);
    EXPECT_EQ(Showing(savedAgain), 1);
    EXPECT_EQ(Showing(notOpen), 1);
}

// A disk that takes the files but fails to sync the folder, from the game's first save on: until the names are on the
// disk a power cut could bring back an older state, so the save counts as failed, and is tried again until it is done.
TEST_F(FailingDiskTest, ASaveWhoseFolderCannotBeSyncedIsToldAsFailedUntilItCanBe) {
    const TemporaryFolder faults;
    const fs::path flag = faults.path() / "fail";
    const auto body = [&] {
        faults.Write("fail", "");
        Launch();
        game().RunFor(0.5f);
        std::string told = Showing(diskFailed) == 1 ? "failed; " : "not told; ";
        fs::remove(flag);
        game().RunFor(0.5f);
        told += Showing(savedAgain) == 1 ? "saved again; " : "not saved again; ";
        Quit();
        // The saves that failed were the same state each time, which is not the one before.
        told += fs::exists(dataFolder.path() / "preferences.previous.json") ? "a previous file" : "no previous file";
        return told;
    };
    ExpectOnAFaultyDisk({{"CRYSTALHOLD_FOLDER_SYNCS_FAIL_WHILE", flag.string()}}, body,
                        "failed; saved again; no previous file");
}

}  // namespace
}  // namespace crystalhold
