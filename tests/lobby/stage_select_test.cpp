/*
 * Covers the way from the stage panel into a battle and back: paging, chests, the checks before a
 * start and its cost in energy. Stages count from 0 in the record and from 1 on the screen. Tests
 * that need progress write it into the save first, and those about rewards launch again to see
 * that these were kept. One test plays a whole battle with the bot; another puts an empty scene in
 * its place to look at the charge alone.
 */
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/text/format.h"
#include "foundation/record/user_play_model.h"
#include "foundation/startup/game_manager.h"
#include "foundation/tables/static_data_manager.h"
#include "lobby/fly_in/reward_object_manager.h"
#include "lobby/frame/navigation_canvas.h"
#include "lobby/stages/wave_bonus.h"
#include "lobby_fixture.h"
#include "playtest/bot/bot.h"
#include "progression/controllers/user_play_controller.h"

namespace crystalhold {
namespace {

class StageSelectTest : public LobbyFixture {
protected:
    static bool PointsToAnEarlierChest() { return World::current().Find<WaveBonus>()->earlierChestObj->activeSelf(); }

    void LaunchWithProgress(int stage, int wave) {
        LaunchWith([=](UserPlayModel& user) {
            user.stageProgress = stage;
            user.waveProgress = wave;
        });
    }
};

TEST_F(StageSelectTest, PagingPastTheProgressShowsALockedStageAndTheTabReopensOnTheFurthest) {
    Launch();
    EXPECT_TRUE(GameDriver::Shows("1. "));
    EXPECT_FALSE(GameDriver::CanTap("PreviousStage"));
    Tap("NextStage");
    EXPECT_TRUE(GameDriver::Shows("2. "));
    EXPECT_TRUE(GameDriver::Shows("Clear the previous stage"));
    EXPECT_FALSE(GameDriver::CanTap("StartButton"));

    // Tab2 holds the stages and is open already, so this tap must not turn the page back. Only
    // leaving and returning does.
    Tap("Tab2");
    EXPECT_TRUE(GameDriver::Shows("2. ")) << "the tab was selected already";
    Tap("Tab1");
    Tap("Tab2");
    EXPECT_TRUE(GameDriver::Shows("1. "));

    // A progress beyond the last stage has to open on the last one, which can be played and has no
    // next page.
    LaunchWithProgress(1000, 0);
    EXPECT_TRUE(GameDriver::CanTap("StartButton"));
    EXPECT_FALSE(GameDriver::CanTap("NextStage"));
}

TEST_F(StageSelectTest, AReachedChestPaysOnceAndAnyOtherShowsWhatItHolds) {
    LaunchWithProgress(10, 27);
    const std::vector<int> chests = StaticDataManager::instance().GetStageData(10)->GetRewardList();
    // Tapped without a pause, so the second tap comes at once and must not claim the chest again.
    game().Tap("Chest1");
    Tap("Chest1");
    EXPECT_FALSE(RewardObjectManager::Instance()->object().children().empty());

    Launch();
    // Chest 1 has been paid and chest 2 has not been reached. Either one opens its contents, and
    // neither adds to the claimed rewards.
    for (const int index : {1, 2}) {
        Tap(Format("Chest{0}", index));
        const Reward& first = StaticDataManager::instance().GetRewardDataList(chests[index]).front();
        EXPECT_TRUE(GameDriver::Shows(Format("x {0}", first.amount)));
        EXPECT_FALSE(GameDriver::CanTap("StartButton"));
        Tap("ChestInfoClose");
    }
    EXPECT_EQ(record().gainedStageRewards, std::vector{chests[1]});
}

TEST_F(StageSelectTest, ANewPlayerWinsAStageSeesItsRewardsFlyInAndClaimsItsChest) {
    Launch();
    const int gold = record().gold;
    const int dia = record().dia;
    Tap("StartButton");
    game().WaitFor("Card0");
    EXPECT_LT(record().energy, record().maxEnergy());

    Bot(game()).Play(600);
    game().WaitFor("BackToLobby");
    game().Tap("BackToLobby");
    game().WaitFor("StartButton");

    // Looked up only now, because the lobby has been built anew after the battle and references
    // from before would point to the old objects.
    const GameObject& flyIn = RewardObjectManager::Instance()->object();
    const Transform& counter = *NavigationCanvas::instance()->goldTargetObject;
    EXPECT_TRUE(game().RunUntil([&] { return counter.localScale().x > 1; }, 3)) << "the gold lands on its counter";
    EXPECT_TRUE(game().RunUntil([&] { return flyIn.children().empty(); }, 3));
    EXPECT_GT(record().gold, gold);
    EXPECT_TRUE(GameDriver::Shows(ToText(record().gold)));
    EXPECT_TRUE(GameDriver::Shows(Format("Lv.{0}", record().level + 1)));
    // The profile has caught up with the experience in the record once the icons are gone.
    EXPECT_EQ(record().viewExp, record().exp);
    EXPECT_TRUE(GameDriver::Shows("2. "));

    // The lobby opens on stage 2 while the chest of stage 1 is unclaimed, which is what the
    // pointer is for.
    EXPECT_TRUE(PointsToAnEarlierChest());
    Tap("PreviousStage", "Chest0");
    EXPECT_FALSE(flyIn.children().empty());
    // Read after the chest is claimed, so the next launch must bring back the gold of both the
    // battle and the chest.
    const int earned = record().gold;

    Launch();
    EXPECT_TRUE(GameDriver::Shows("2. "));
    EXPECT_EQ(record().gold, earned);
    EXPECT_GT(record().dia, dia);
    EXPECT_FALSE(PointsToAnEarlierChest());
}

TEST_F(StageSelectTest, AnIncompleteLoadoutIsExplainedAndCostsNothing) {
    Launch();
    const int energy = record().energy;
    record().character.weaponInstanceId = CharacterModel::emptySlot;
    Tap("StartButton");
    EXPECT_TRUE(GameDriver::Shows("Equip a weapon"));
    // The weapon is still missing as well, yet the message about the towers has to appear.
    record().character.towers.pop_back();
    Tap("StartButton");
    EXPECT_TRUE(GameDriver::Shows("five towers"));
    EXPECT_EQ(record().energy, energy);
}

TEST_F(StageSelectTest, TwoTapsOnStartBehindOtherRequestsChargeOnce) {
    Launch();
    // The empty scene stands in for the battle, so nothing but the start itself can change the
    // energy.
    Scenes::Register(GameManager::battleScene, [](GameObject&) {});
    const int energy = record().energy;
    // Ten requests that add no gold keep the queue busy, so both taps fall before the start is
    // answered.
    for (int i = 0; i < 10; ++i) UserPlayController::GainProperty(PropertyType::Gold, 0, 1);
    game().Tap("StartButton");
    game().Tap("StartButton");
    game().RunFor(2);
    EXPECT_EQ(Scenes::activeName(), GameManager::battleScene);
    // The cost of stage 0 is taken off once. A second charge would leave the energy lower by the
    // same amount again.
    EXPECT_EQ(record().energy, energy - StaticDataManager::instance().GetStageData(0)->cost);
}

}  // namespace

}  // namespace crystalhold
