#include <climits>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "engine/text/base64.h"
#include "engine/text/json.h"
#include "foundation/record/user_play_model.h"
#include "playtest/monkey.h"
#include "progression/save/local_dummy_server.h"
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

}  // namespace
}  // namespace crystalhold
