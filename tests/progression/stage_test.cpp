/*
 * Sends stage requests for a prepared player and compares the rewards, the client's record and the
 * announced events. Given sets the fields a test depends on, and Await returns a request's result.
 * Announced yields the events since its last call, so an empty list proves that the requests
 * between were silent.
 */
#include "progression/controllers/stage_controller.h"
#include "progression_test.h"

namespace crystalhold {
namespace {

using enum PropertyType;
using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using StageRequestTest = ProgressionTest;

TEST_F(StageRequestTest, EnteringTakesEnergyAndOffersMoreWhenItIsShort) {
    Given(R"({"energy":5})");
    EXPECT_FALSE(Await(StageController::StartStage(1)));
    EXPECT_FALSE(Await(StageController::StartStage(-1)));
    EXPECT_THAT(Announced(), IsEmpty());

    // One entry costs 5 energy, so the second is refused with a popup, unlike the silent refusals
    // above.
    EXPECT_TRUE(Await(StageController::StartStage(0)));
    EXPECT_FALSE(Await(StageController::StartStage(0)));
    EXPECT_EQ(client().energy, 0);
    EXPECT_THAT(Announced(), ElementsAre("ingame_start stage_index=0", "energy popup"));
}

TEST_F(StageRequestTest, ALossPaysALittleAndKeepsTheBestWave) {
    // Experience is 10 × (wave + 1): 40 at wave 3 and 10 at wave 0, where the gold entry is
    // absent.
    EXPECT_THAT(Await(StageController::EndStage(0, 0, 3, 6, false)).rewards,
                RewardsAre({{Gold, 7}, {Scroll, 1}, {Exp, 40}}));
    EXPECT_THAT(Announced(), ElementsAre("experience", "ingame_end stage_index=0 wave=3 level=6 is_clear=0"));
    EXPECT_THAT(Await(StageController::EndStage(0, 0, 0, 1, false)).rewards, RewardsAre({{Scroll, 1}, {Exp, 10}}));
    // Stage 3 lies past progress 0, so even a win is refused and adds nothing to the totals below.
    EXPECT_FALSE(Await(StageController::EndStage(3, 50, 9, 1, true)).state);

    const UserPlayModel& user = client();
    EXPECT_THAT((std::vector{user.gold, user.scroll, user.exp, user.stageProgress, user.waveProgress}),
                ElementsAre(1007, 2, 50, 0, 3));
}

TEST_F(StageRequestTest, OnlyWinningTheFrontierMovesIt) {
    Given(R"({"stageProgress":2,"waveProgress":4,"talents":[2],"energy":20})");
    // Stage 1 is behind the frontier at 2, so wave 9 must not replace the stored 4, won or lost.
    Await(StageController::EndStage(1, 0, 9, 1, false));
    EXPECT_EQ(client().energyLastRecoverAt, DateTime());
    Await(StageController::EndStage(1, 0, 9, 1, true));
    EXPECT_EQ(server().energyLastRecoverAt.date(), TimeModel::GetTime().date());
    EXPECT_EQ(client().stageProgress, 2);
    EXPECT_EQ(client().waveProgress, 4);

    EXPECT_THAT(
        Await(StageController::EndStage(2, 100, 9, 1, true)).rewards,
        AnyOf(RewardsAre({{Gold, 275}, {Scroll, 3}, {Exp, 100}}), RewardsAre({{Gold, 275}, {Scroll, 4}, {Exp, 100}})));
    EXPECT_EQ(client().stageProgress, 3);
    EXPECT_EQ(client().waveProgress, 0);
}

TEST_F(StageRequestTest, ALevelsOwnExperienceRewardCanCompleteTheNext) {
    // Wave 14 gives 150 experience and the level rewards 20 more; level 2 with 0 left means all
    // 170 were spent.
    EXPECT_THAT(Await(StageController::EndStage(0, 0, 14, 1, false)).levelUpRewards,
                RewardsAre({{Exp, 20}, {TalentCoin, 2}}));
    EXPECT_THAT((std::vector{client().level, client().exp, client().talentCoin}), ElementsAre(2, 0, 2));

    EXPECT_THAT(Await(StageController::EndStage(0, 0, 49, 1, false)).levelUpRewards, IsEmpty());
    EXPECT_EQ(client().exp, 500);
}

TEST_F(StageRequestTest, AChestsRewardIdIsClaimedOnce) {
    Await(StageController::GainStageWaveReward(0, 0));
    EXPECT_THAT(Announced(), ElementsAre("drop 30", "drop 5", "property"));

    // The first pair repeats the claimed chest; a second payout would announce its drops again.
    for (const auto& [stageId, index] : {std::pair(0, 0), {1, 0}, {0, 2}, {0, 5}, {0, -1}, {9, 0}}) {
        Await(StageController::GainStageWaveReward(stageId, index));
    }
    EXPECT_THAT(Announced(), IsEmpty());
    EXPECT_THAT(client().gainedStageRewards, ElementsAre(10));
    EXPECT_EQ(client().dia, 130);
}

}  // namespace

}  // namespace crystalhold
