/*
 * Checks how drops come about, are credited, time out and are reused. The constructor fixes the
 * amounts, and the tests set the chances before Begin, then kill a dummy through DropAt or call
 * TryToDropItem directly. Results are read from the drop object, the manager's gold total and the
 * player's experience.
 */
#include <algorithm>

#include "battle/battle_test.h"
#include "battle/drops/drop_item_manager.h"
#include "battle/drops/drop_item_object.h"
#include "engine/core/world.h"

namespace crystalhold {
namespace {

/// A spawned monster is a tenth of its tick, so a setting of 10 or more makes its drop certain.
class DropsTest : public BattleTest {
protected:
    DropsTest() {
        settings[EtcDataName::amount_item_gold] = 4;
        settings[EtcDataName::amount_item_exp] = 5;
    }

    static DropItemObject& DropAt(Vec2 cell) {
        Spawn(dummy, cell).Die(nullptr);
        // at(0) throws if the kill left no drop, so a caller needs a certain chance and no older
        // drop that could be found first.
        return *World::current().FindAll<DropItemObject>().at(0);
    }

    static int gold() { return stage().dropItemMgr->accumulatedGold(); }
};

TEST_F(DropsTest, GoldIsCreditedOnceAndFliesToTheTopEvenWithTheTimeHeld) {
    settings[EtcDataName::prob_item_gold] = 11;
    Begin();
    const DropItemObject& drop = DropAt(CellOf(hero()));
    ASSERT_TRUE(RunUntil([] { return gold() > 0; }, 0.1f));

    stage().PauseTime();
    RunFor(0.45f);
    EXPECT_GT(drop.transform().position().y, 5);
    EXPECT_FALSE(drop.isReleased());
    RunFor(0.1f);

    EXPECT_TRUE(drop.isReleased());
    EXPECT_EQ(gold(), 30);
}

TEST_F(DropsTest, ADropWaitsThirtySecondsForTheHeroAloneAndIsThenReused) {
    settings[EtcDataName::prob_item_exp] = 11;
    Begin();
    const DropItemObject& drop = DropAt({0, -8});
    Spawn(dummy, {0, -8});
    RunFor(29.5f);
    EXPECT_TRUE(drop.isWaiting());
    RunFor(1);
    EXPECT_TRUE(drop.isReleased());
    EXPECT_EQ(stage().player().exp(), 1);

    DropAt(CellOf(hero()));
    RunFor(0.7f);

    // One for each of the two kills and 5 from the second drop; the first drop timed out and paid
    // nothing.
    EXPECT_EQ(stage().player().exp(), 7);
    EXPECT_EQ(World::current().FindAll<DropItemObject>().size(), 1);
}

TEST_F(DropsTest, ExperienceIsOnlyRolledForWhenGoldWasNot) {
    settings[EtcDataName::prob_item_gold] = 4;
    settings[EtcDataName::prob_item_exp] = 5;
    Begin();
    const MonsterUnit& monster = Spawn(dummy, {5, 5});
    for (int i = 0; i < 1000; ++i) stage().dropItemMgr->TryToDropItem(monster);

    std::map<std::string, int> counts;
    for (const DropItemObject* drop : World::current().FindAll<DropItemObject>()) ++counts[drop->objectName()];
    // Of 1000 rolls 4 in 10 give gold, and the 600 left over roll 5 in 10, which gives 300.
    // Independent rolls would give about 500 experience drops.
    EXPECT_NEAR(counts["DropItemGold"], 400, 50);
    EXPECT_NEAR(counts["DropItemExp"], 300, 50);
}

}  // namespace
}  // namespace crystalhold
