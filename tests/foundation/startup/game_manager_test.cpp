#include "foundation/startup/game_manager.h"

#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "foundation/links/lobby_reactions.h"
#include "foundation/links/player_requests.h"
#include "foundation/record/time_model.h"
#include "foundation/record/user_play_model.h"
#include "foundation/startup/login_controller.h"
#include "support/engine_test.h"

namespace crystalhold {
namespace {

using GameManagerTest = EngineTest;

struct FailingRequests : PlayerRequests {
    void UpdateStamina() override { throw std::runtime_error("energy asked for"); }
};

struct LoggingLobby : LobbyReactions {
    bool canDropRewards() const override { return Scenes::activeName() == "MainScene3"; }
    void DropReward(const Reward& reward) override { Log::Info(std::to_string(reward.amount)); }
};

TEST_F(GameManagerTest, TheTimerAsksForEnergyOnlyWhenItIsDueAndSurvivesErrors) {
    PlayerRequests::Connect(std::make_unique<FailingRequests>());
    GameObject::Create("Game").Add<GameManager>();
    UserPlayModel::SetUserPlayData({});

    // An ask comes once per second of scaled time: two seconds give 2 at normal speed, 4 at double
    // speed and 0 when paused. The second ask in the first case proves that the timer outlives the
    // exception. Energy 20 needs no ask, and 350 seconds are too few.
    const struct {
        int energy;
        double elapsed;
        float timeScale;
        int asks;
    } cases[] = {{19, 361, 1, 2}, {19, 350, 1, 0}, {20, 999, 1, 0}, {0, 999, 0, 0}, {0, 999, 2, 4}};
    for (const auto& [energy, elapsed, timeScale, asks] : cases) {
        lines.clear();
        UserPlayModel::main().energy = energy;
        UserPlayModel::main().energyLastRecoverAt = TimeModel::GetTime().AddSeconds(-elapsed);
        Time::SetTimeScale(timeScale);
        RunFor(2);
        EXPECT_EQ(Count("energy asked for"), asks) << energy << " after " << elapsed;
    }
}

TEST_F(GameManagerTest, TheLobbyGetsNormalSpeedAndThenTheRewards) {
    LobbyReactions::Connect(std::make_unique<LoggingLobby>());
    Scenes::Register("MainScene3", [](GameObject&) {});
    GameObject::Create("Game").Add<GameManager>();
    GameManager::LoadMainScene({{PropertyType::Gold, 1}, {PropertyType::Exp, 2}}, {{PropertyType::Dia, 3}});
    Time::SetTimeScale(0);  // As a battle may in its last frame.
    RunFrames(3);
    // Rewards wait until the lobby is the active scene, then come list by list in the given order.
    EXPECT_THAT(lines, testing::ElementsAre("Scene MainScene3", "1", "2", "3"));
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(GameManagerTest, ALoginMakesAnIdentityThatComesBackOnlyWhenSaved) {
    LoginController first;
    Await(first.Login());
    EXPECT_THAT(first.userUuid,
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));

    LoginController second;
    Await(second.Login());
    EXPECT_NE(second.userUuid, first.userUuid);

    // Until the save, a login by another controller makes a new identity; after it, the same
    // controller takes over the first one's.
    first.SaveLoginData();
    Await(second.Login());
    EXPECT_EQ(second.userId, first.userId);
    EXPECT_EQ(second.userUuid, first.userUuid);
}

}  // namespace
}  // namespace crystalhold
