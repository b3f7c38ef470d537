/*
 * Runs a game on small tables over one preferences folder, and gathers its events, lobby calls and
 * analytics in a single list, in the order they happen. A restart goes through Boot, which
 * replaces the game and connects the listeners, and then LoadPlayer; what a test wants stored is
 * written between the two. After the test body, TearDown compares the client and server records
 * and the count of unobserved errors.
 */
#include "progression_test.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/io/preferences.h"
#include "engine/text/base64.h"
#include "engine/text/format.h"
#include "foundation/helpers/event_notification.h"
#include "foundation/links/lobby_reactions.h"
#include "foundation/record/record_json.h"
#include "foundation/services/analytics/analytics_manager.h"
#include "foundation/services/outside_services.h"
#include "progression/controllers/user_play_controller.h"
#include "support/fixture_tables.h"

namespace crystalhold {
namespace {

using Trace = std::vector<std::string>;

// The rarity adds two comparisons: tower 7 gets 0, tower 9 gets 1 and tower 14 gets 2. Items 0 to
// 4 get equipType 0 by integer division, and 5 to 9 get 1.
FixtureTables SmallTables() {
    Json towers;
    for (int id = 0; id < 15; ++id) towers.push_back({{"keyIndex", id}, {"rarity", (id >= 8) + (id >= 13)}});
    Json items;
    for (int id = 0; id < 10; ++id) items.push_back({{"keyIndex", id}, {"equipType", id / 5}});

    using enum EtcDataName;
    // Rows refer to each other by number, so change them together: stage 0 names rewards 10 and
    // 11, and reward 10 is two rows, 30 of type 0 and 5 of type 4.
    return {
        {"Tower", towers.dump()},
        {"TowerGrade", R"([{"level":1,"cost":100,"requireCard":2},{"level":2,"cost":200,"requireCard":4}])"},
        {"Equip", items.dump()},
        {"EquipGrade", R"([{"grade":0,"maxRein":4,"require1":1,"require2":1,"cost":100,"increase":10},
                           {"grade":1,"maxRein":6,"require1":1,"require2":0,"cost":300,"increase":20},
                           {"grade":2,"maxRein":8,"require1":-1,"require2":-1,"cost":500}])"},
        {"EquipOption", R"([{"equipID":4,"grade":0,"value1":0.25},{"equipID":4,"grade":1,"value1":0.5},
                            {"equipID":5,"grade":0,"specialOption":5,"value1":1}])"},
        {"Stage", R"([{"keyIndex":0,"cost":5,"attainReward1":10,"attainReward2":11},
                      {"keyIndex":1,"cost":5,"attainReward1":10},{"keyIndex":2,"cost":5}])"},
        {"Wave", R"([{"stageId":0},{"stageId":1},{"stageId":2}])"},
        {"Level", R"([{"keyIndex":0,"exp":120,"reward":1},{"keyIndex":1,"exp":50,"reward":2}])"},
        {"Reward", R"([{"rewardId":1,"itemType":3,"value":20},{"rewardId":2,"itemType":8,"value":2},
                       {"rewardId":10,"itemType":0,"value":30},{"rewardId":10,"itemType":4,"value":5},
                       {"rewardId":11,"itemType":1,"value":400}])"},
        {"Talent", R"([{"keyIndex":0,"col":0,"cost":600},{"keyIndex":1,"col":1,"cost":600},
                       {"keyIndex":2,"col":2,"optionId":105,"value":0.1,"cost":1},
                       {"keyIndex":5,"row":1,"col":0,"optionId":107,"value":5,"cost":3},
                       {"keyIndex":6,"row":1,"col":1,"cost":50}])"},
        {"EtcData",
         EtcRows({{prob_tower_rare, 0.2f}, {prob_tower_legendary, 0.1f}, {min_tower_card, 2}, {max_tower_card, 4}})},
    };
}

class TracedLobby : public LobbyReactions {
public:
    explicit TracedLobby(Trace& trace) : _trace(trace) {}

    void DropReward(const Reward& reward) override { _trace.push_back(Format("drop {0}", reward.amount)); }
    void OpenEnergyPopup() override { _trace.emplace_back("energy popup"); }
    void CloseTalentPopup() override { _trace.emplace_back("talent popup closed"); }

private:
    Trace& _trace;
};

class TracedAnalytics : public AnalyticsService {
public:
    explicit TracedAnalytics(Trace& trace) : _trace(trace) {}

    Task<bool> CheckAndFixDependencies() override { co_return true; }
    void SetUserId(std::string_view) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}

    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override {
        // The parameters are appended through this reference, which stays valid because nothing
        // else joins the list meanwhile. An event "win" with a parameter "stage" of 2 becomes "win
        // stage=2".
        std::string& line = _trace.emplace_back(name);
        for (const AnalyticsParameter& parameter : parameters) {
            std::visit([&](const auto& value) { line += Format(" {0}={1}", parameter.name, value); }, parameter.value);
        }
    }

private:
    Trace& _trace;
};

}  // namespace

void ProgressionTest::TearDown() {
    ExpectCopiesAgree();
    EXPECT_EQ(Log::unobservedCount(), expectedUnobservedErrors) << testing::PrintToString(log.errors);
}

void ProgressionTest::Boot() {
    // A copy, because reset destroys the platform that holds the device. It carries the clock
    // over, so time added by MoveClock is still there after a restart.
    const HeadlessDef device = game ? game->platform().device : HeadlessDef{};
    game.reset();
    // The seed is 1 for the game of the constructor and grows by one with each boot, so games
    // differ within a test but repeat from run to run.
    game.emplace(EngineDef{.version = "2.5", .seed = ++_seed}, device);
    RunScoped<Preferences>().Open(_folder.path());
    InstallTables(SmallTables());
    Watch();
}

void ProgressionTest::Watch() {
    // The name is kept as a pointer, so pass a literal. Event names and traced calls share one
    // list, which lets a test check their order.
    const auto watch = [this](Event<>& event, const char* name) {
        event.Bind([this, name] { _announced.emplace_back(name); });
    };
    watch(EventNotification::OnUserLoadComplete(), "loaded");
    watch(EventNotification::OnPropertyChanged(), "property");
    watch(EventNotification::OnCharacterInfoChanged(), "experience");
    watch(EventNotification::OnEquipChanged(), "equip");
    watch(EventNotification::OnTowerChanged(), "tower");
    watch(EventNotification::OnDailyStoreChanged(), "store");

    LobbyReactions::Connect(std::make_unique<TracedLobby>(_announced));
    // Replaced before the manager is added, so that the manager does not meet another service
    // first.
    OutsideServices::current().analytics = std::make_unique<TracedAnalytics>(_announced);
    GameObject::Create("Analytics").Add<AnalyticsManager>();
}

void ProgressionTest::LoadPlayer() {
    Await(UserPlayController::LoadPlayData(0));
    EXPECT_THAT(Announced(), testing::ElementsAre("loaded"));
}

void ProgressionTest::Restart() {
    Boot();
    // Cleared after Boot, since LoadPlayer accepts "loaded" and nothing else, and the old game may
    // announce something as it ends.
    _announced.clear();
    LoadPlayer();
}

void ProgressionTest::RestartWithText(const std::string& text, std::optional<std::string> hash) {
    Boot();
    // Written once the old game has ended, so its shutdown cannot store over the text, and before
    // the load that reads it.
    RunScoped<Preferences>().SetString("UserData", text);
    RunScoped<Preferences>().SetString("UserData_Hash", hash.value_or(LocalDummyServer::GetHashValue(text)));
    _announced.clear();
    LoadPlayer();
}

void ProgressionTest::RestartStoringFirst(const std::string& key, int value) {
    Boot();
    RunScoped<Preferences>().SetInt(key, value);
    RunScoped<Preferences>().Flush();
    _announced.clear();
    LoadPlayer();
}

void ProgressionTest::Given(const std::string& patch) {
    // Taken from the running game, before the restart ends it. A merge patch replaces arrays whole
    // and removes members set to null; other members keep their values.
    Json record = server();
    record.merge_patch(ParseJson(patch));
    RestartWithText(EncodeBase64(WriteJson(record)));
}

void ProgressionTest::Settle() {
    // A failed ASSERT leaves this function but not its caller, so Await would still go on to take
    // the result.
    ASSERT_TRUE(game->RunUntil([] { return !ControllerBase::IsProcessing(); }));
}

std::vector<std::string> ProgressionTest::Announced() {
    return std::exchange(_announced, {});
}

std::string ProgressionTest::Stored(const std::string& key) const {
    // A missing key reads as an empty text, but a member of another type throws; use
    // StoredPreferences for those.
    return StoredPreferences().value(key, "");
}

Json ProgressionTest::StoredPreferences() const {
    return ParseJson(_folder.Read("preferences.json"));
}

void ProgressionTest::ExpectCopiesAgree() {
    // The recovery time can travel as a text that has no fraction of a second.
    EXPECT_LT(std::abs((server().energyLastRecoverAt - client().energyLastRecoverAt).totalSeconds()), 1);
    // The trip through the stored form gives a separate copy without shared items. The recovery
    // time is then taken from the client, as a fraction lost on the way would make the texts
    // differ.
    UserPlayModel expected = ReadRecord(WriteRecord(server()));
    expected.energyLastRecoverAt = client().energyLastRecoverAt;
    EXPECT_EQ(WriteRecord(client()), WriteRecord(expected));

    // Computed afresh from the record, so a client value left stale by a request shows up as a
    // difference.
    expected.UpdateEquipStat();
    expected.UpdateTalentStat();
    EXPECT_EQ(client().equipOptionList(), expected.equipOptionList());
    EXPECT_EQ(client().maxEnergy(), expected.maxEnergy());
    EXPECT_EQ(server().maxEnergy(), expected.maxEnergy());

    // A count of 2 would mean that something else, such as the client's list, holds the same
    // object.
    for (const auto& tower : server().towerList) EXPECT_EQ(tower.use_count(), 1);
    for (const auto& item : server().equipList) EXPECT_EQ(item.use_count(), 1);
}

}  // namespace crystalhold
