#include <climits>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <optional>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/title_scene.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/platform/application.h"
#include "engine/text/base64.h"
#include "engine/text/json.h"
#include "foundation/localisation/language.h"
#include "foundation/localisation/localize_data_manager.h"
#include "foundation/record/user_play_model.h"
#include "foundation/startup/art_selector.h"
#include "foundation/startup/game_manager.h"
#include "playtest/monkey.h"
#include "progression/save/local_dummy_server.h"
#include "support/faulty_disk.h"
#include "support/game_test.h"

namespace crystalhold {
namespace {

using Keys = LocalDummyServer;

class DamagedSaveTest : public GameTest {
protected:
    DamagedSaveTest() {
        Launch();
        Quit();
        _save = ParseJson(dataFolder.Read("preferences.json"));
        _record = ParseJson(*DecodeBase64(_save[Keys::key_userdata].get<std::string>()));
    }

    /// Starts the game on a preferences file, which must bring a lobby that survives a few gestures.
    void Play(const std::string& preferences) {
        SCOPED_TRACE(preferences.substr(0, 400));
        dataFolder.Write("preferences.json", preferences);
        std::filesystem::remove(dataFolder.path() / "preferences.previous.json");
        Launch();
        Monkey(game(), ++_plays).Play(40);
        EXPECT_TRUE(UserPlayModel::main().isLoaded);
        Quit();
    }

    /// Starts the game on a record saved under its right hash.
    void PlayRecord(const Json& record) {
        Json save = _save;
        const std::string text = EncodeBase64(record.dump());
        save[Keys::key_userdata] = text;
        save[Keys::key_userdata_hash] = Keys::GetHashValue(text);
        Play(save.dump());
    }

    /// The preferences file with a record in it, under the record's hash unless another text is given for it.
    std::string SaveWith(const std::string& text, std::optional<std::string> hashOf = {}) const {
        Json changed = _save;
        changed[Keys::key_userdata] = text;
        changed[Keys::key_userdata_hash] = Keys::GetHashValue(hashOf.value_or(text));
        return changed.dump();
    }

    /// Starts on exactly these files, and waits for the lobby.
    void LaunchOn(const std::optional<std::string>& current, const std::optional<std::string>& previous) {
        Quit();
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.path())) {
            std::filesystem::remove_all(entry.path());
        }
        if (current) dataFolder.Write("preferences.json", *current);
        if (previous) dataFolder.Write("preferences.previous.json", *previous);
        Launch();
    }

    static bool ShowsRecovery() { return GameDriver::CanTap("SaveRecoveryClose"); }

    /// The faulty disk's settings, and the C locale's words for the system's reasons.
    static std::map<std::string, std::string> FoldersThatCannotBeSynced(const TemporaryFolder& faults) {
        return {{"CRYSTALHOLD_FOLDER_SYNCS_FAIL_WHILE", (faults.path() / "fail").string()}, {"LC_ALL", "C"}};
    }

    /// A save whose language is not the device's, which every start stores, though only once the record has loaded.
    Json SaveInAnotherLanguage() const {
        Json changed = save();
        const SystemLanguage other =
            def.device.language == SystemLanguage::Korean ? SystemLanguage::English : SystemLanguage::Korean;
        changed["UserLanguage"] = LanguageName(other);
        return changed;
    }

    /// Empties the data folder and writes these files in it.
    void WriteOnly(const std::string& current, const std::string& previous) {
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.path())) {
            std::filesystem::remove_all(entry.path());
        }
        dataFolder.Write("preferences.json", current);
        dataFolder.Write("preferences.previous.json", previous);
    }

    /// Starts on a current file without a record beside a previous one with it, while the folder cannot be synced:
    /// what the game told, with the data folder as X, and whether it left the files as they were.
    std::string StopForAPreviousFileThatCannotBeKept(const TemporaryFolder& faults) {
        const Json previous = SaveInAnotherLanguage();
        Json lacking = previous;
        lacking.erase("UserData");
        lacking.erase("UserData_Hash");
        Quit();
        WriteOnly(lacking.dump(), previous.dump());
        faults.Write("fail", "");
        LaunchToTitle();
        game().RunUntil([] { return Application::exitCode().has_value(); }, 5);
        std::string told = "exit " + std::to_string(Application::exitCode().value_or(-1)) + ": " +
                           Application::failure().value_or("no reason");
        for (std::size_t at = told.find(dataFolder.path().string()); at != std::string::npos;
             at = told.find(dataFolder.path().string(), at)) {
            told.replace(at, dataFolder.path().string().size(), "X");
        }
        const bool unchanged = dataFolder.Read("preferences.json") == lacking.dump() &&
                               dataFolder.Read("preferences.previous.json") == previous.dump() &&
                               std::distance(std::filesystem::directory_iterator(dataFolder.path()),
                                             std::filesystem::directory_iterator()) == 2;
        return told + (unchanged ? "; unchanged" : "; changed");
    }

    const Json& save() const { return _save; }
    const Json& record() const { return _record; }

private:
    Json _save;
    Json _record;
    std::uint64_t _plays = 0;
};

TEST_F(DamagedSaveTest, ATruncatedOrFlippedFileStillStartsTheGame) {
    const std::string text = save().dump();
    for (int cut = 0; cut < 8; ++cut) Play(text.substr(0, text.size() * cut / 8));

    Random random(7);
    for (int flip = 0; flip < 24; ++flip) {
        std::string flipped = text;
        flipped[random.Range(0, static_cast<int>(flipped.size()))] ^= static_cast<char>(1 << random.Range(0, 8));
        Play(flipped);
    }
}

TEST_F(DamagedSaveTest, APreferenceOfTheWrongKindFallsBack) {
    for (const auto& entry : save().items()) {
        for (const Json& stranger : Json::parse(R"([null, -1, 1e300, -1e300, 4294967296, "", "x", [], {"a":1}])")) {
            Json changed = save();
            changed[entry.key()] = stranger;
            Play(changed.dump());
        }
    }
}

// The hash is right, so only the reading of the record stands between these and the lobby.
TEST_F(DamagedSaveTest, ARecordWithTheRightHashAndAnyWrongValueStillStartsTheGame) {
    const Json strangers = Json::parse(R"([null, -1, 2147483647, -2147483648, 1e300, "x", [], {}])");
    const Json leaves = record().flatten();
    int turn = 0;
    for (const auto& leaf : leaves.items()) {
        Json changed = record();
        changed[Json::json_pointer(leaf.key())] = strangers[turn++ % strangers.size()];
        PlayRecord(changed);
    }
    for (const auto& member : record().items()) {
        Json changed = record();
        changed.erase(member.key());
        PlayRecord(changed);
    }
}

TEST_F(DamagedSaveTest, ARecordThatNamesWhatTheTablesLackStillStartsTheGame) {
    for (const char* patch : {
             R"({"character":{"towers":[9999,-1,0,0,2147483647]}})",
             R"({"character":{"weaponInstanceId":9999,"armorInstanceId":-7}})",
             R"({"towerList":[{"towerId":9999,"level":2147483647,"cardCount":-5}]})",
             R"({"equipList":[{"instanceId":1,"equipId":9999,"grade":99,"level":-3}]})",
             R"({"talents":[9999,-1,2147483647]})",
             R"({"gainedStageRewards":[-1,9999]})",
             R"({"stageProgress":2147483647,"waveProgress":-2147483648})",
             R"({"level":2147483647,"exp":2147483647,"energy":-2147483648})",
             R"({"dailyStoreItems":[{"type":99,"amount":-1,"index":9999,"costType":77,"cost":-5}]})",
         }) {
        Json changed = record();
        changed.merge_patch(Json::parse(patch));
        PlayRecord(changed);
    }
}

// Each way in which what loads is not the newest save as it was written, in the player's words. A tap closes it, and
// the next start, which finds what this one stored, shows none.
TEST_F(DamagedSaveTest, WhatLoadsInPlaceOfTheNewestSaveIsToldOnceInAPopup) {
    Json richer = record();
    richer["gold"] = 4321;
    const std::string text = EncodeBase64(richer.dump());
    std::string flipped = text;
    flipped[40] = flipped[40] == 'A' ? 'B' : 'A';
    std::string otherFlipped = text;
    otherFlipped[60] = otherFlipped[60] == 'A' ? 'B' : 'A';
    const std::string whole = SaveWith(text);
    const auto changed = [&](const std::function<void(Json&)>& change) {
        Json file = save();
        change(file);
        return file.dump();
    };

    struct Case {
        std::string name;
        std::optional<std::string> current;
        std::optional<std::string> previous;
        std::vector<const char*> keys;  ///< Of the words shown; none for no popup.
        int gold;
        const char* close = "SaveRecoveryOk";  ///< Or an empty text for a tap beside the window.
    };
    const std::vector<Case> cases{
        {"a first start", {}, {}, {}, 1000},
        {"a record that fails its hash before a whole one",
         SaveWith(flipped, text),
         whole,
         {"save_recovery_record_damaged", "save_recovery_loaded_previous", "save_recovery_kept_record"},
         4321},
        {"a damaged hash beside the same record under its right hash",
         SaveWith(text, "another text"),
         whole,
         {"save_recovery_record_damaged", "save_recovery_loaded_previous", "save_recovery_kept_record"},
         4321},
        {"two records that fail their hash",
         SaveWith(flipped, text),
         SaveWith(otherFlipped, text),
         {"save_recovery_record_damaged", "save_recovery_loaded_new", "save_recovery_kept_record"},
         1000,
         "SaveRecoveryClose"},
        {"a record that is no text before a whole one",
         changed([](Json& file) { file["UserData"] = Json::array(); }),
         whole,
         {"save_recovery_record_unreadable", "save_recovery_loaded_previous", "save_recovery_kept_record"},
         4321},
        {"a record whose name lost a bit before a whole one",
         changed([](Json& file) {
             file["UserDcta"] = file["UserData"];
             file.erase("UserData");
         }),
         whole,
         {"save_recovery_record_unreadable", "save_recovery_loaded_previous", "save_recovery_kept_record"},
         4321},
        {"a file without a record before a whole one",
         changed([](Json& file) {
             file.erase("UserData");
             file.erase("UserData_Hash");
         }),
         whole,
         {"save_recovery_record_missing", "save_recovery_started_new", "save_recovery_kept_older"},
         1000},
        {"a damaged file before a whole one",
         "[]",
         whole,
         {"save_recovery_file_damaged", "save_recovery_loaded_previous", "save_recovery_kept_damaged"},
         4321,
         ""},
        {"no current file beside a previous one",
         {},
         whole,
         {"save_recovery_file_missing", "save_recovery_started_new", "save_recovery_kept_older"},
         1000},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        lines.clear();
        LaunchOn(test.current, test.previous);
        game().RunFor(0.5f);
        EXPECT_EQ(UserPlayModel::main().gold, test.gold);
        EXPECT_EQ(ShowsRecovery(), !test.keys.empty());
        for (const char* key : test.keys) {
            const std::string words = LocalizeDataManager::GetLocalizeString(key);
            EXPECT_TRUE(GameDriver::Shows(words)) << key;
            EXPECT_EQ(Count(words), 1) << key;
        }
        if (!test.keys.empty()) {
            EXPECT_TRUE(GameDriver::Shows(dataFolder.path().string()));
            if (*test.close != 0) {
                game().Tap(test.close);
            } else {
                game().Tap(Vec2{540, 40});
            }
            game().RunFor(0.5f);
            EXPECT_FALSE(ShowsRecovery());
            EXPECT_TRUE(GameDriver::CanTap("StartButton"));
        }
        Launch();
        game().RunFor(0.5f);
        EXPECT_FALSE(ShowsRecovery());
        EXPECT_EQ(UserPlayModel::main().gold, test.gold);
    }
}

// It comes over the screen that is up once the player is loaded, and stays when a battle begins from the title.
TEST_F(DamagedSaveTest, TheRecoveryPopupComesOverTheTitleAndStaysIntoABattle) {
    std::string flipped = save()[Keys::key_userdata].get<std::string>();
    flipped[40] = flipped[40] == 'A' ? 'B' : 'A';
    dataFolder.Write("preferences.json", SaveWith(flipped, "another text"));
    LaunchToTitle();
    ASSERT_TRUE(game().RunUntil(ShowsRecovery, 1));
    EXPECT_EQ(Scenes::activeName(), titleScene);

    ArtSelector::OnClickStage(0);
    ASSERT_TRUE(game().RunUntil([] { return Scenes::activeName() == GameManager::battleScene; }));
    game().RunFor(0.5f);
    EXPECT_TRUE(ShowsRecovery());
    game().Tap("SaveRecoveryClose");
    game().RunFor(0.5f);
    EXPECT_FALSE(ShowsRecovery());
}

// Every start stores the device's language, and any save turns the current file into the previous one. Were that
// before the record loaded, a kill in those frames would lose the record that the load keeps aside, or loads in
// place of the damaged one: so nothing is written until then.
TEST_F(DamagedSaveTest, NothingIsWrittenBeforeTheRecordHasLoaded) {
    for (const bool recordFailsItsCheck : {false, true}) {
        SCOPED_TRACE(recordFailsItsCheck ? "a record that fails its check" : "a file without a record");
        const std::string previous = SaveInAnotherLanguage().dump();
        Json current = SaveInAnotherLanguage();
        if (recordFailsItsCheck) {
            current[Keys::key_userdata_hash] = "another hash";
        } else {
            current.erase(Keys::key_userdata);
            current.erase(Keys::key_userdata_hash);
        }
        Quit();
        WriteOnly(current.dump(), previous);
        LaunchToTitle();
        int frames = 0;
        ASSERT_TRUE(game().RunUntil([&] {
            if (UserPlayModel::main().isLoaded) return true;
            ++frames;
            EXPECT_EQ(dataFolder.Read("preferences.json"), current.dump()) << "frame " << frames;
            EXPECT_EQ(dataFolder.Read("preferences.previous.json"), previous) << "frame " << frames;
            return false;
        }));
        EXPECT_GT(frames, 0);
        game().RunFor(0.5f);
        EXPECT_TRUE(ShowsRecovery());
        if (recordFailsItsCheck) {
            EXPECT_EQ(UserPlayModel::main().gold, record()["gold"].get<int>());
        } else {
            EXPECT_EQ(dataFolder.Read("preferences.kept-1.json"), previous);
        }
        EXPECT_EQ(ParseJson(dataFolder.Read("preferences.json"))["UserLanguage"], LanguageName(def.device.language));
    }
}

// The first save would replace the previous file, which holds the record that the current one lacks. A copy of it that
// may not be on the disk is none, so the game stops with the reason before it writes anything: on a disk of the test's
// own, which fails to sync the folder.
TEST_F(DamagedSaveTest, APreviousRecordThatCannotBeKeptAsideStopsTheGameAndChangesNothing) {
    const TemporaryFolder faults;
    ExpectOnAFaultyDisk(
        FoldersThatCannotBeSynced(faults), [&] { return StopForAPreviousFileThatCannotBeKept(faults); },
        "exit 1: The save preferences.previous.json cannot be kept aside in the data folder X "
        "(Input/output error). The game has stopped and left its files as they were.; unchanged");
}

// The texts are loaded by then: the player reads why in their language.
TEST_F(DamagedSaveTest, APreviousRecordThatCannotBeKeptAsideIsToldInThePlayersLanguage) {
    const TemporaryFolder faults;
    def.device.language = SystemLanguage::Japanese;
    ExpectOnAFaultyDisk(
        FoldersThatCannotBeSynced(faults), [&] { return StopForAPreviousFileThatCannotBeKept(faults); },
        "exit 1: セーブファイル preferences.previous.json をデータフォルダ X に別に保管できません"
        "（Input/output error）。ゲームを終了しました。ファイルには手を加えていません。\n\n"
        "The save preferences.previous.json cannot be kept aside in the data folder X (Input/output error). The game "
        "has stopped and left its files as they were.; unchanged");
}

}  // namespace
}  // namespace crystalhold
