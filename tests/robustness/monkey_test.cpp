#include "playtest/monkey.h"

#include "battle/stage/stage_manager.h"
#include "engine/core/scenes.h"
#include "foundation/startup/game_manager.h"
#include "support/game_test.h"

namespace crystalhold {
namespace {

struct Player {
    std::uint64_t seed;
    SystemLanguage language;
    int artVersion;
};

void PrintTo(const Player& player, std::ostream* out) {
    *out << "seed " << player.seed << ", language " << static_cast<int>(player.language) << ", art version "
         << player.artVersion;
}

class MonkeyTest : public GameTest, public testing::WithParamInterface<Player> {};

// A short run of the random player: first in a battle, which it may well leave, then in the lobby of the next start on
// the same save. The lobby's energy allows only a few starts and the monkey may empty the deck, so the battle comes
// first, entered directly on the new player's full deck, rather than left to chance.
TEST_P(MonkeyTest, TheGameSurvivesRandomGesturesInABattleAndInTheLobby) {
    constexpr int gestures = 1500;
    def.engine.seed = GetParam().seed;
    def.device.language = GetParam().language;
    def.game.artVersion = GetParam().artVersion;
    ASSERT_TRUE(LaunchToTitle().RunUntil(GameManager::init));
    StageManager::SetSelectedStageId(0);
    GameManager::LoadBattleScene();
    game().RunFrames(2);
    game().WaitFor("Card0");
    ASSERT_EQ(Scenes::activeName(), "BattleScene");

    Monkey(game(), GetParam().seed).Play(gestures);
    Launch();
    Monkey(game(), GetParam().seed + 1).Play(gestures);
}

INSTANTIATE_TEST_SUITE_P(Players, MonkeyTest,
                         testing::Values(Player{1, SystemLanguage::Korean, 1}, Player{2, SystemLanguage::Japanese, 2},
                                         Player{3, SystemLanguage::ChineseTraditional, 3}),
                         [](const testing::TestParamInfo<Player>& info) {
                             return "Seed" + std::to_string(info.param.seed) + "Art" +
                                    std::to_string(info.param.artVersion);
                         });

}  // namespace
}  // namespace crystalhold
