/*
 * Exercises the tower deck, level prices and draws through the controllers' requests. Exact cases
 * pin the deck order and the gold and cards left, while the draw odds are checked by counting many
 * results within a tolerance. Loops that repeat a trial call Given first, so nothing won or bought
 * carries over.
 */
#include <array>
#include <climits>
#include <set>

#include "progression/controllers/character_controller.h"
#include "progression/controllers/tower_controller.h"
#include "progression_test.h"

namespace crystalhold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TowerRequestTest = ProgressionTest;

TEST_F(TowerRequestTest, TheDeckHoldsUpToFiveDifferentOwnedTowers) {
    // Refused because tower 7 is not owned yet; the calls after GainAllTower meet a full deck, a
    // tower already in it, slots outside 0 to 4 and a tower not in it.
    Await(CharacterController::SwapTower(7, 0));
    TowerController::GainAllTower();
    Await(CharacterController::EquipTower(7));
    Await(CharacterController::SwapTower(1, 1));
    Await(CharacterController::SwapTower(7, 5));
    Await(CharacterController::SwapTower(7, -1));
    Await(CharacterController::UnequipTower(7));
    EXPECT_THAT(Announced(), IsEmpty());

    // The deck goes from 0, 7, 2, 3, 4 to 7, 2, 3, 4; the second 7 is refused and 14 joins at the
    // end.
    Await(CharacterController::SwapTower(7, 1));
    Await(CharacterController::UnequipTower(0));
    Await(CharacterController::EquipTower(7));
    Await(CharacterController::EquipTower(14));
    EXPECT_THAT(client().character.towers, ElementsAre(7, 2, 3, 4, 14));
    EXPECT_THAT(Announced(), ElementsAre("tower", "tower", "tower"));
}

TEST_F(TowerRequestTest, EachLevelIsPricedByItsOwnRow) {
    struct Case {
        const char* patch;
        TowerModel tower;
        int gold;
    };
    for (const Case& expected : {
             // Level 2 costs 100 gold and 2 cards, level 3 costs 200 and 4. With 299 gold and 6
             // cards only the first is bought, leaving 199 and 4.
             Case{R"({"gold":300,"towerList":[{"cardCount":6}]})", {0, 3, 0}, 0},
             Case{R"({"gold":299,"towerList":[{"cardCount":6}]})", {0, 2, 4}, 199},
             Case{R"({"gold":300,"towerList":[{"cardCount":5}]})", {0, 2, 3}, 200},
             Case{R"({"gold":900,"towerList":[{"cardCount":90}]})", {0, 3, 84}, 600},
             Case{R"({"gold":99,"towerList":[{"cardCount":90}]})", {0, 1, 90}, 99},
         }) {
        SCOPED_TRACE(expected.patch);
        for (const bool atOnce : {true, false}) {
            Given(expected.patch);
            for (int tap = 0; tap < (atOnce ? 1 : 3); ++tap) {
                // The taps do not wait for each other, yet three single steps must end where one
                // request for the maximum does.
                Detach(atOnce ? TowerController::LevelUpMaxTower(0) : TowerController::LevelUpTower(0));
            }
            Settle();
            EXPECT_EQ(*client().GetTowerById(0), expected.tower);
            EXPECT_EQ(client().gold, expected.gold);
        }
    }
}

TEST_F(TowerRequestTest, ThePlayerWithoutTowersWinsOne) {
    Given(R"({"dia":50,"towerList":[]})");
    // A draw costs 50 dia, so two are too dear, and INT_MAX times 50 does not fit in an int.
    for (const int num : {2, -1, INT_MAX}) EXPECT_THAT(Await(TowerController::GachaTower(num)), IsEmpty());

    const std::vector<Reward> won = Await(TowerController::GachaTower(1));
    ASSERT_THAT(won, RewardsAre({{PropertyType::Tower, 1}}));
    EXPECT_EQ(*client().GetTowerById(won[0].index), (TowerModel{won[0].index, 1, 0}));
    EXPECT_EQ(client().dia, 0);
    EXPECT_THAT(Announced(), ElementsAre("tower", "property", "tower_summon type=dia_1"));
}

TEST_F(TowerRequestTest, OneDrawInTwentyIsANewTowerAndTheRestFallToOwnedRarities) {
    int newTowers = 0;
    for (int round = 0; round < 60; ++round) {
        Given(R"({"dia":500,"towerList":[{"towerId":0}]})");
        EXPECT_EQ(Await(TowerController::GachaTower(10)).size(), 10);
        newTowers += static_cast<int>(client().towerList.size()) - 1;
    }
    // 600 draws at 1 in 20 average 30, with a standard deviation of about 5.3.
    EXPECT_NEAR(newTowers, 30, 15);
}

TEST_F(TowerRequestTest, WithEveryTowerOwnedDrawsGiveCardsByRarity) {
    Given(R"({"dia":200000})");
    TowerController::GainAllTower();

    std::array<int, 3> rarities{};
    std::set<int> amounts;
    int cards = 0;
    for (const Reward& reward : Await(TowerController::GachaTower(4000))) {
        ++rarities.at(reward.GetGrade());
        amounts.insert(reward.amount);
        if (reward.index == 14) cards += reward.amount;
    }
    // The 5 % of draws that look for a new tower end at the legendaries.
    EXPECT_NEAR(rarities[2], 4000 * (0.05 + 0.95 * 0.1), 80);
    // 760 are expected here and 580 legendaries above, 200 of them from the searches for a new
    // tower.
    EXPECT_NEAR(rarities[1], 4000 * 0.95 * 0.2, 80);
    EXPECT_THAT(amounts, ElementsAre(2, 3, 4));
    EXPECT_EQ(client().GetTowerById(14)->cardCount, 100 + cards);
}

}  // namespace

}  // namespace crystalhold
