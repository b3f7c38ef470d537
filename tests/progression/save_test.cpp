#include <filesystem>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/text/base64.h"
#include "foundation/record/record_json.h"
#include "foundation/startup/save_recovery.h"
#include "progression/controllers/character_controller.h"
#include "progression/controllers/equip_controller.h"
#include "progression/controllers/stage_controller.h"
#include "progression/controllers/talent_controller.h"
#include "progression/controllers/tower_controller.h"
#include "progression/controllers/user_play_controller.h"
#include "progression/services/equip_service.h"
#include "progression_test.h"
#include "support/timing.h"

namespace crystalhold {
namespace {

using testing::ElementsAre;

class SaveTest : public ProgressionTest {
protected:
    /// Whether the text is among the records that were set aside.
    bool IsSetAside(const std::string& text) const {
        const Json stored = StoredPreferences();
        for (int number = 1;; ++number) {
            const std::string kept = stored.value(LocalDummyServer::RejectedKey(number), "");
            if (kept.empty() || kept == text) return !kept.empty();
        }
    }
};

// A record in which every member has a value of its own, encoded and hashed by another program.
const std::string knownText =
    "eyJzdGFydENsaWVudFZlcnNpb24iOiIwLjkiLCJsZXZlbCI6MSwiZXhwIjoyLCJkaWEiOjMsImdvbGQiOjQsImVuZXJneSI6NSwic2Nyb2xsIj"
    "o2LCJ0YWxlbnRDb2luIjo3LCJzdGFnZVByb2dyZXNzIjo4LCJ3YXZlUHJvZ3Jlc3MiOjksImdhaW5lZFN0YWdlUmV3YXJkcyI6WzEwLDExXSwi"
    "ZW5lcmd5TGFzdFJlY292ZXJBdCI6IjIwMzAtMDEtMTVUMTE6NTk6NTguMjVaIiwiZ29sZEFkTGFzdEF0IjoiMDAwMS0wMS0wMVQwMDowMDowMC"
    "IsImVuZXJneUFkTGFzdEF0IjoiMjAzMC0wMS0wMlQwMzowNDowNVoiLCJjaGFyYWN0ZXIiOnsidG93ZXJzIjpbMl0sIndlYXBvbkluc3RhbmNl"
    "SWQiOjEyLCJhcm1vckluc3RhbmNlSWQiOi0xfSwiZXF1aXBMaXN0IjpbeyJpbnN0YW5jZUlkIjoxMiwiZXF1aXBJZCI6NCwiZ3JhZGUiOjEsIm"
    "xldmVsIjo1LCJyZW1vdmVkIjpmYWxzZX1dLCJ0b3dlckxpc3QiOlt7InRvd2VySWQiOjIsImxldmVsIjozLCJjYXJkQ291bnQiOjE0fV0sInRh"
    "bGVudHMiOlswLDVdLCJkYWlseVN0b3JlSXRlbXMiOlt7InR5cGUiOjUsImFtb3VudCI6NCwiaW5kZXgiOjksImNvc3RUeXBlIjoxLCJjb3N0Ij"
    "oyMDAwLCJwdXJjaGFzZWQiOnRydWV9XSwiZGFpbHlSZXNldEF0IjoiMjAzMC0wMS0xNlQwMDowMDowMFoiLCJkYWlseVJlZnJlc2hDb3VudCI6"
    "MiwiYWRSZW1vdmVkIjoxfQ==";
const std::string knownHash = "ekQH7P2q3zTBM1IRTofcQA==";

TEST_F(SaveTest, AFirstStartStoresANewPlayer) {
    EXPECT_EQ(Stored("UserData"), EncodeBase64(WriteRecord(client())));
    EXPECT_TRUE(client().isLoaded);
    EXPECT_EQ(client().startClientVersion, "2.5");
    EXPECT_THAT((std::vector{client().dia, client().gold, client().energy, client().level}),
                ElementsAre(100, 1000, 0, 0));
    EXPECT_THAT(client().character.towers, ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(*client().character.GetTower(4), (TowerModel{4, 1, 1}));
    EXPECT_EQ(*client().character.GetWeapon(), (EquipModel{1, 4, 0, 1}));
    EXPECT_EQ(client().character.GetBody(), nullptr);
    EXPECT_EQ(client().dailyStoreItems.size(), 6);
}

TEST_F(SaveTest, ReadsAndWritesTheStoredFormExactly) {
    RestartWithText(knownText, knownHash);

    const UserPlayModel& user = client();
    EXPECT_THAT((std::vector{user.level, user.exp, user.dia, user.gold, user.energy, user.scroll, user.talentCoin,
                             user.stageProgress, user.waveProgress, user.viewLevel, user.maxEnergy()}),
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 25));
    EXPECT_EQ(user.energyAdLastAt, DateTime(2030, 1, 2, 3, 4, 5));
    EXPECT_EQ(*user.character.GetWeapon(), (EquipModel{12, 4, 1, 5}));
    EXPECT_EQ(*user.character.GetTower(0), (TowerModel{2, 3, 14}));
    EXPECT_THAT(user.dailyStoreItems,
                ElementsAre(DailyItemModel{PropertyType::Tower, 4, 9, PropertyType::Gold, 2000, true}));

    EXPECT_EQ(LocalDummyServer::GetSaveData(), knownText);
    EXPECT_EQ(Stored("UserData_Hash"), knownHash);
}

TEST_F(SaveTest, EveryDamagedRecordIsSetAsideBeforeANewPlayerReplacesIt) {
    RestartWithText(knownText, "another hash");
    EXPECT_THAT(log.errors, ElementsAre("Wrong Hash Value"));
    EXPECT_EQ(client().gold, 1000);
    Restart();
    EXPECT_EQ(Stored("UserData_Rejected"), knownText);
    EXPECT_EQ(Stored("UserData_Rejected_Hash"), "another hash");

    // A disk that damages the save again and again: each record is kept beside the first, and none twice.
    std::vector<std::string> undecodable{"not Base64!"};
    for (const char* json : {"null", "[]", "{\"gold\":", R"({"gold":"7"})", R"({"gold":3000000000})",
                             R"({"towerList":[null]})", R"({"dailyResetAt":"soon"})"}) {
        undecodable.push_back(EncodeBase64(json));
    }
    undecodable.push_back(undecodable.front());
    for (const std::string& text : undecodable) {
        RestartWithText(text);
        EXPECT_EQ(client().gold, 1000);
    }
    RestartWithText(knownText, "yet another hash");
    for (std::size_t kept = 0; kept < undecodable.size() - 1; ++kept) {
        const int number = static_cast<int>(kept) + 2;
        EXPECT_EQ(Stored(LocalDummyServer::RejectedKey(number)), undecodable[kept]) << number;
        EXPECT_EQ(Stored(LocalDummyServer::RejectedHashKey(number)), LocalDummyServer::GetHashValue(undecodable[kept]));
    }
    EXPECT_EQ(Stored("UserData_Rejected"), knownText);
    EXPECT_EQ(Stored("UserData_Rejected_10"), knownText);
    EXPECT_EQ(Stored("UserData_Rejected_10_Hash"), "yet another hash");
    EXPECT_EQ(Stored("UserData_Rejected_11"), "");
}

TEST_F(SaveTest, ADamagedRecordGivesWayToTheOneSavedBeforeItAndStaysSetAside) {
    const auto save = [](const std::string& text) { return Json{{"UserData", text}, {"UserData_Hash", knownHash}}; };
    std::string damaged = knownText;
    damaged[100] = 'A';
    std::string damagedBefore = knownText;
    damagedBefore[200] = 'A';
    ASSERT_NE(damaged, knownText);
    ASSERT_NE(damagedBefore, knownText);

    folder().Write("preferences.json", save(damaged).dump());
    folder().Write("preferences.previous.json", save(knownText).dump());
    Restart();
    EXPECT_EQ(LocalDummyServer::GetSaveData(), knownText);
    EXPECT_EQ(client().gold, 4);
    EXPECT_THAT(log.errors, ElementsAre("Wrong Hash Value"));
    EXPECT_EQ(log.Count("the record saved before it was loaded"), 1);
    // Stored at once, so that later saves cannot leave the damaged record in both files.
    EXPECT_EQ(Stored("UserData"), knownText);
    EXPECT_EQ(Stored("UserData_Rejected"), damaged);
    Restart();
    EXPECT_EQ(client().gold, 4);
    EXPECT_EQ(Stored("UserData_Rejected"), damaged);

    // A damaged hash beside the same record under its right hash in the file before: a setting was the last change.
    folder().Write("preferences.json", Json{{"UserData", knownText}, {"UserData_Hash", "damaged hash"}}.dump());
    folder().Write("preferences.previous.json", save(knownText).dump());
    Restart();
    EXPECT_EQ(client().gold, 4);
    EXPECT_EQ(Stored("UserData_Hash"), knownHash);
    EXPECT_EQ(Stored("UserData_Rejected"), knownText);
    EXPECT_EQ(Stored("UserData_Rejected_Hash"), "damaged hash");

    // Only when the record before it is damaged too, or the same, does a new player begin; both damaged ones are kept.
    for (const std::string& before : {damaged, damagedBefore}) {
        folder().Write("preferences.json", save(damaged).dump());
        folder().Write("preferences.previous.json", save(before).dump());
        Restart();
        EXPECT_EQ(client().gold, 1000);
        EXPECT_EQ(Stored("UserData_Rejected"), damaged);
        EXPECT_EQ(Stored("UserData_Rejected_2"), before == damaged ? "" : damagedBefore);
    }
}

// A file that holds something other than a text where the record should be, or a hash without a record, holds a
// damaged record: kept as it stood, for support to see, while the record before it is loaded and stored again at once.
TEST_F(SaveTest, ARecordThatIsNoTextOrIsMissingBesideItsHashGivesWayToTheOneSavedBeforeIt) {
    const Json whole{{"UserData", knownText}, {"UserData_Hash", knownHash}, {"Language", 1}};
    const struct {
        const char* name;
        std::function<void(Json&)> damage;
    } cases[] = {
        {"null", [](Json& file) { file["UserData"] = nullptr; }},
        {"a number", [](Json& file) { file["UserData"] = 7; }},
        {"an array", [](Json& file) { file["UserData"] = Json::array({knownText}); }},
        {"an object", [](Json& file) { file["UserData"] = Json::object(); }},
        {"true", [](Json& file) { file["UserData"] = true; }},
        {"an empty text", [](Json& file) { file["UserData"] = ""; }},
        {"a hash without a record", [](Json& file) { file.erase("UserData"); }},
        {"a name that lost a bit",
         [](Json& file) {
             file["UserDcta"] = file["UserData"];
             file.erase("UserData");
         }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Json damaged = whole;
        test.damage(damaged);
        folder().Write("preferences.json", damaged.dump());
        folder().Write("preferences.previous.json", whole.dump());
        Restart();
        EXPECT_EQ(client().gold, 4);
        EXPECT_EQ(SaveRecovery::current(), (SaveRecovery{SaveRecovery::Cause::UnreadableRecord,
                                                         SaveRecovery::Loaded::PreviousSave, folder().path()}));
        const Json stored = StoredPreferences();
        EXPECT_EQ(stored["UserData"], knownText);
        EXPECT_EQ(stored.contains("UserData_Rejected"), damaged.contains("UserData"));
        if (damaged.contains("UserData")) EXPECT_EQ(stored["UserData_Rejected"], damaged["UserData"]);
        EXPECT_EQ(stored["UserData_Rejected_Hash"], knownHash);
        EXPECT_EQ(stored.value("UserDcta", Json()), damaged.value("UserDcta", Json()));
        EXPECT_EQ(log.Count("The saved record is missing or is no text"), 1);
        log.errors.clear();
        log.lines.clear();

        // The next save turns the file with the damaged record into the previous one, and the one after replaces it.
        Given(R"({"gold":5})");
        Restart();
        EXPECT_EQ(client().gold, 5);
        EXPECT_EQ(SaveRecovery::current(), std::nullopt);
        EXPECT_EQ(ParseJson(folder().Read("preferences.previous.json"))["UserData"], knownText);
    }
}

// Only a file with neither member is a new player. The first save would replace the previous file, so one that holds
// a record is kept aside first, and the player told; the game's own reset starts afresh without a word.
TEST_F(SaveTest, AFileWithoutARecordStartsANewPlayerAndKeepsTheRecordBeforeItAside) {
    const std::string whole = Json{{"UserData", knownText}, {"UserData_Hash", knownHash}}.dump();
    folder().Write("preferences.json", R"({"Language":1})");
    folder().Write("preferences.previous.json", whole);
    for (int start = 0; start < 2; ++start) {
        Restart();
        EXPECT_EQ(client().gold, 1000);
        EXPECT_EQ(folder().Read("preferences.kept-1.json"), whole);
        EXPECT_FALSE(std::filesystem::exists(folder().path() / "preferences.kept-2.json"));
        EXPECT_EQ(SaveRecovery::current(),
                  start == 0 ? std::optional(SaveRecovery{SaveRecovery::Cause::MissingRecord,
                                                          SaveRecovery::Loaded::NewGame, folder().path()})
                             : std::nullopt);
    }

    // A change stored before the record loads, where nothing holds the writes until then, has already made the file
    // without a record the previous one: the copy comes from the record as it was read.
    std::filesystem::remove(folder().path() / "preferences.kept-1.json");
    folder().Write("preferences.json", R"({"Language":1})");
    folder().Write("preferences.previous.json", whole);
    RestartStoringFirst("Language", 2);
    EXPECT_NE(folder().Read("preferences.previous.json"), whole);
    EXPECT_EQ(folder().Read("preferences.kept-1.json"), whole);
    EXPECT_EQ(SaveRecovery::current()->cause, SaveRecovery::Cause::MissingRecord);

    // Neither file holds a record: a new player, as at a first start.
    std::filesystem::remove(folder().path() / "preferences.kept-1.json");
    folder().Write("preferences.json", R"({"Language":1})");
    folder().Write("preferences.previous.json", R"({"Language":2})");
    Restart();
    EXPECT_EQ(SaveRecovery::current(), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(folder().path() / "preferences.kept-1.json"));

    folder().Write("preferences.json", whole);
    folder().Write("preferences.previous.json", whole);
    Restart();
    ASSERT_EQ(client().gold, 4);
    LocalDummyServer::DeleteUserData();
    Await(UserPlayController::LoadPlayData(0));
    EXPECT_EQ(client().gold, 1000);
    EXPECT_EQ(SaveRecovery::current(), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(folder().path() / "preferences.kept-1.json"));
}

TEST_F(SaveTest, KeepsARecordThatLacksMembersOrNamesWhatTheTablesLack) {
    RestartWithText(EncodeBase64(R"({"gold":7,"novelty":1,"character":null,"talents":[99],
        "towerList":[{"towerId":77}],"equipList":[{"instanceId":3,"equipId":88}]})"));
    Await(CharacterController::EquipItem(3));
    Await(CharacterController::EquipTower(77));
    Await(TalentController::CloseTalent(99));
    Restart();

    EXPECT_EQ(client().gold, 7);
    EXPECT_EQ(client().startClientVersion, "2.5");
    EXPECT_EQ(client().character, (CharacterModel{.towers = {77}}));
    EXPECT_THAT(client().talents, ElementsAre(99));
    EXPECT_EQ(client().GetTowerById(77)->attack(), 0);
    EXPECT_EQ(client().GetEquipById(88)->mainStat(), 0);
}

// Worth most in the sanitised build, where an overflow is a failure.
TEST_F(SaveTest, NoSingleWrongValueCrashesTheGameOrLosesTheText) {
    const Json record = ParseJson(*DecodeBase64(knownText));
    const Json leaves = record.flatten();
    for (const auto& leaf : leaves.items()) {
        for (const Json& value : {Json(INT_MAX), Json(INT_MIN), Json(), Json("9999-12-31T23:59:59Z")}) {
            SCOPED_TRACE(leaf.key() + " = " + value.dump());
            Json changed = record;
            changed[Json::json_pointer(leaf.key())] = value;
            const std::string text = EncodeBase64(changed.dump());
            RestartWithText(text);
            if (server().userId == 1) EXPECT_TRUE(IsSetAside(text));

            UserPlayController::BuyDailyItem(0);
            Detach(UserPlayController::UpdateStamina());
            Detach(EquipController::LevelUpMaxEquip(12));
            Detach(TowerController::LevelUpMaxTower(2));
            Detach(TalentController::CloseTalent(5));
            Detach(StageController::StartStage(0));
            Await(StageController::EndStage(0, 5, 9, 1, true));
            ExpectCopiesAgree();
            ASSERT_EQ(Log::unobservedCount(), 0);
        }
    }
}

TEST_F(SaveTest, AResetStartsOverEvenWithARequestInFlight) {
    Given(R"({"dia":5000})");
    auto summon = EquipController::GachaEquip(1);
    LocalDummyServer::DeleteUserData();
    EXPECT_EQ(Stored("UserData"), "");

    Await(UserPlayController::LoadPlayData(0));
    EXPECT_TRUE(summon.TakeResult().empty());
    Restart();
    EXPECT_EQ(client().dia, 100);
}

TEST_F(SaveTest, SavingAThousandItemsIsQuick) {
    for (int item = 0; item < 1000; ++item) EquipService::AddEquip(server(), item % 10, 0);
    ExpectFasterThan(10, LocalDummyServer::SaveData);

    Restart();
    EXPECT_EQ(client().equipList.size(), 1001);
}

}  // namespace

}  // namespace crystalhold
