/*
 * Checks the course of a stage: when monsters and bosses come, when the next wave starts, how a
 * stage is won or lost, and what bad table rows lead to. The fixture replaces the stage and wave
 * tables with a short stage of two waves, and the tests let time run or kill the field to push it
 * forward. Living gives the monsters in the order of the manager's list, and TimeUntil measures
 * game time between events. The last suite instead counts the towers that stages begin with.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "battle/battle_test.h"
#include "battle/model/battle_stage.h"
#include "battle/stage/enemy_manager.h"
#include "battle/stage/tower_manager.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/ui/inspection.h"

namespace crystalhold {
namespace {

using testing::ElementsAre;

constexpr int midBoss = 3;
constexpr int lastBoss = 4;  ///< Leaves two dummies when it dies.

/// Two waves of four ticks with one dummy each, six seconds apart. Only the first has bosses.
class WavesTest : public BattleTest {
protected:
    WavesTest() {
        AddRows("Monster", R"({"keyIndex":3,"resource":"Brute","hp":100,"attackSpd":1,"score":50},
            {"keyIndex":4,"resource":"Jelly","hp":100,"attackSpd":1,"score":50,"deathSkill":0,"value1":0,"value2":2})");
        tables["Stage"] = R"([{"keyIndex":2,"score":10,"hpBuff":2,"atkBuff":1}])";
        tables["Wave"] = R"([
            {"keyIndex":0,"stageId":2,"waveOrder":0,"monster1Id":0,"midBoss":3,"midNum":2,"lastBoss":4,"lastNum":1},
            {"keyIndex":1,"stageId":2,"waveOrder":1,"monster1Id":0}])";
        settings[EtcDataName::init_wave_time] = 4;
        settings[EtcDataName::wave_interval] = 6;
        // An empty scene under the lobby's name, so that leaving the stage has somewhere to go.
        Scenes::Register("MainScene3", [](GameObject&) {});
    }

    static std::vector<int> Living() {
        std::vector<int> ids;
        for (const MonsterUnit* monster : stage().enemyMgr->list()) {
            if (!monster->isDead) ids.push_back(monster->monsterId());
        }
        return ids;
    }

    static void KillAll() {
        // By index, because a death may summon.
        for (std::size_t i = 0; i < stage().enemyMgr->list().size(); ++i) stage().enemyMgr->list()[i]->Die(nullptr);
    }

    /// Game seconds until the condition holds.
    double TimeUntil(const std::function<bool()>& condition) {
        const double start = Time::time();
        // A timeout is recorded as a failure but does not stop the test, so the time returned is
        // then about the limit and not that of the event.
        EXPECT_TRUE(RunUntil(condition, 20));
        return Time::time() - start;
    }

    static bool IsSecondWave() { return stage().stage().waveOrder() == 1; }
    static bool HasSpawnedAll() { return stage().stage().summonCount == 4; }
};

TEST_F(WavesTest, GroupsComeOnceASecondAndBossesAtHalfTimeAndLast) {
    Begin();
    RunFor(0.8f);
    EXPECT_THAT(Living(), ElementsAre());
    RunFor(1.5f);
    // Two of the four ticks have passed, so the two middle bosses have joined right after the
    // second dummy.
    EXPECT_THAT(Living(), ElementsAre(dummy, dummy, midBoss, midBoss));
    RunFor(3);
    EXPECT_THAT(Living(), ElementsAre(dummy, dummy, midBoss, midBoss, dummy, dummy, lastBoss));
    for (const MonsterUnit* monster : stage().enemyMgr->list()) EXPECT_GT(CellOf(*monster).y, 10);
}

TEST_F(WavesTest, TheNextWaveWaitsForTheIntervalAndHealsTheNexus) {
    Begin();
    nexus().TakeDamage(200, nullptr);
    TimeUntil(HasSpawnedAll);

    EXPECT_NEAR(TimeUntil(IsSecondWave), 6, 0.06);
    // 1000 less 200 leaves 800, and the new wave gives back 50. The damage has to come before the
    // wave changes, or there would be nothing to heal.
    EXPECT_EQ(nexus().hp, 850);
}

TEST_F(WavesTest, AClearFieldBringsTheNextWaveAndTheWinAfterOneSecond) {
    Begin();
    TimeUntil(HasSpawnedAll);
    KillAll();
    EXPECT_NEAR(TimeUntil(IsSecondWave), 1, 0.06);

    TimeUntil(HasSpawnedAll);
    // Longer than the interval of 6 seconds, with the last wave's monsters still alive.
    RunFor(10);
    ASSERT_TRUE(stage().isPlaying()) << "the interval does not end the last wave";
    KillAll();
    EXPECT_NEAR(TimeUntil([] { return !stage().isPlaying(); }), 1, 0.06);
    EXPECT_EQ(stage().stage().state, StageState::End_win);
}

TEST_F(WavesTest, AStageEndsOnlyOnceAndThenStandsStill) {
    Begin();
    const MonsterUnit& monster = Spawn(walker, {0, 8});
    RunFor(0.5f);
    nexus().TakeDamage(1000, nullptr);
    // The stage is already lost at this point, so the win must not replace the result.
    stage().ClearStage();
    RunFor(0.5f);
    const Vec2 position = monster.GetPosition();
    RunFor(2);

    EXPECT_EQ(stage().stage().state, StageState::End_fail);
    EXPECT_TRUE(FindControl("BackToLobby"));
    // Three seconds have run since Begin, enough for the wave's first dummies to come had the
    // stage gone on.
    EXPECT_THAT(Living(), ElementsAre(walker));
    EXPECT_EQ(monster.GetPosition(), position);
}

TEST_F(WavesTest, TheWeakeningTalentSparesSummonsWhichRiseWhereTheirMakerFell) {
    AddRows("Talent", R"({"keyIndex":0,"optionId":101,"value":0.25})");
    record.talents = {0};
    Begin();

    stage().SpawnMonster(lastBoss);
    // No time has run since Begin, so no wave monster is on the list yet and the boss is its first
    // entry.
    MonsterUnit& maker = *stage().enemyMgr->list().front();
    // 100 hit points, doubled by the stage's hpBuff and cut by a quarter: 100 * 2 * 0.75 = 150.
    EXPECT_EQ(maker.maxHp, 150);
    maker.Teleport(WorldOf({3, 3}));
    maker.Die(nullptr);

    ASSERT_THAT(Living(), ElementsAre(dummy, dummy));
    const MonsterUnit& summon = *stage().enemyMgr->list().back();
    // Doubled by the stage but not weakened, which would have given 1500.
    EXPECT_EQ(summon.maxHp, 2000);
    EXPECT_LT(glm::distance(CellOf(summon), {3, 3}), 0.1f);
}

TEST_F(WavesTest, BossesBeyondWhatComesAtOnceAreCappedAndTold) {
    tables["Wave"] = R"([{"keyIndex":0,"stageId":2,"waveOrder":0,"midBoss":3,"midNum":1000000}])";
    Begin();
    // Just past the second of the four ticks, when the middle bosses are due. The row names no
    // ordinary monster, so the bosses are alone.
    RunFor(2.1f);

    EXPECT_EQ(std::ranges::count(Living(), midBoss), maxMonstersAtOnce);
    EXPECT_THAT(errors, ElementsAre("The row 0 of the table Wave asks for 1000000 mid-wave bosses, more than the 1000 "
                                    "that come at once"));
}

TEST_F(WavesTest, AnUnknownMonsterIsOnlyLogged) {
    Begin();
    stage().SpawnMonster(99);

    EXPECT_THAT(errors, ElementsAre("The table Monster has no row 99"));
    EXPECT_THAT(Living(), ElementsAre());
}

TEST_F(WavesTest, AnUnknownStageLeadsBackToTheLobby) {
    Begin(7);

    EXPECT_EQ(Count("stage not found 7"), 1);
    EXPECT_EQ(Scenes::activeName(), "MainScene3");
}

TEST_F(WavesTest, AMissingWaveLeadsBackToTheLobbyAtNormalSpeed) {
    // The orders jump from 0 to 5, so the stage looks for wave 1 in vain once the first is over.
    tables["Wave"] = R"([{"keyIndex":0,"stageId":2,"waveOrder":0},{"keyIndex":1,"stageId":2,"waveOrder":5}])";
    Begin();
    stage().SetGameSpeed(GameSpeed::Fast);

    // At double speed three seconds cover six of game time, enough for the four ticks and the
    // second's wait on an empty field.
    EXPECT_TRUE(RunUntil([] { return Scenes::activeName() == "MainScene3"; }, 3));
    EXPECT_THAT(errors, ElementsAre("wave 1 of stage 2 not found"));
    EXPECT_EQ(Time::timeScale(), 1);
}

class FirstStagesTest : public BattleTest, public testing::WithParamInterface<std::pair<int, std::size_t>> {};

// A tower that does not fit is missing from the list, so comparing the count shows whether all
// were placed. Rows are added for stages 0 and 1 alone, as the fixture's tables already have stage
// 2.
TEST_P(FirstStagesTest, EveryTowerPlacedBeforehandFits) {
    AddRows("Stage", R"({"keyIndex":0},{"keyIndex":1})");
    AddRows("Wave", R"({"keyIndex":1,"stageId":0,"waveOrder":0},{"keyIndex":2,"stageId":1,"waveOrder":0})");
    Begin(GetParam().first);

    EXPECT_EQ(stage().towerMgr->towerList().size(), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Stages, FirstStagesTest, testing::Values(std::pair(0, 5), std::pair(1, 4), std::pair(2, 0)));

}  // namespace
}  // namespace crystalhold
