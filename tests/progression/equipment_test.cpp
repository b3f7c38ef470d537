/*
 * Exercises the requests that wear, summon, level and merge items, each awaited to its end before
 * the next is made. The tests compare the client's view and the server's record with exact prices
 * and ids. The announcements tell a refused request, which stays silent, from one that took
 * effect.
 */
#include <array>
#include <climits>

#include "progression/controllers/character_controller.h"
#include "progression/controllers/equip_controller.h"
#include "progression_test.h"

namespace crystalhold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EquipmentTest : public ProgressionTest {
protected:
    /// The worn weapon 1, two more of its kind, two other weapons, an armour, and three of higher grades.
    EquipmentTest() {
        Given(R"({"equipList":[{"instanceId":1,"equipId":4},{"instanceId":2,"equipId":4},{"instanceId":3,"equipId":4},
            {"instanceId":4,"equipId":0},{"instanceId":5,"equipId":0},{"instanceId":6,"equipId":5},
            {"instanceId":7,"equipId":4,"grade":1},{"instanceId":8,"grade":2},{"instanceId":9,"grade":2}]})");
    }

    static float attackBonus() { return client().GetEquipStatBonus(EquipSpecialOption::AttackRate); }
};

TEST_F(EquipmentTest, ItemsGoIntoTheSlotOfTheirType) {
    Await(CharacterController::UnequipItem(2));
    Await(CharacterController::EquipItem(99));
    EXPECT_THAT(Announced(), IsEmpty());

    Await(CharacterController::EquipItem(6));
    Await(CharacterController::EquipItem(7));
    EXPECT_EQ(client().character.armorInstanceId, 6);
    EXPECT_EQ(attackBonus(), 0.75f);

    Await(CharacterController::UnequipItem(6));
    EXPECT_EQ(client().character.armorInstanceId, -1);
    EXPECT_EQ(client().character.weaponInstanceId, 7);
    EXPECT_THAT(Announced(), ElementsAre("equip", "equip", "equip"));
}

TEST_F(EquipmentTest, ASummonTakesItsExactPriceAndAnswersTheClientsOwnItems) {
    // The 100 diamonds pay for two at 50 apiece. Three cost too much, -1 would have a negative
    // price, and 85'899'346 * 50 is 4'294'967'300, which in 32 bits wraps to an affordable 4.
    for (const int num : {3, -1, INT_MIN, INT_MAX, 85'899'346}) {
        EXPECT_THAT(Await(EquipController::GachaEquip(num)), IsEmpty()) << num;
    }
    EXPECT_THAT(Announced(), IsEmpty());

    const auto items = Await(EquipController::GachaEquip(2));
    EXPECT_THAT(items, ElementsAre(client().GetEquipByInstanceId(10), client().GetEquipByInstanceId(11)));
    EXPECT_EQ(client().dia, 0);
    EXPECT_THAT(Announced(), ElementsAre("equip", "property", "equip_summon type=dia_2"));
}

TEST_F(EquipmentTest, AnItemWithTheTopIdLeavesTheNewOnesTheLowestFreeIds) {
    // One more than the highest id would overflow here, so the gaps after 1 are used: 2 and 3.
    Given(R"({"dia":100,"equipList":[{"instanceId":2147483647},{"instanceId":1}]})");
    const auto items = Await(EquipController::GachaEquip(2));
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->instanceId, 2);
    EXPECT_EQ(items[1]->instanceId, 3);
    EXPECT_EQ(server().equipList.size(), 4);
}

TEST_F(EquipmentTest, SummonsFollowTheirOdds) {
    Given(R"({"dia":150000})");
    std::array<int, 10> kinds{};
    std::array<int, 3> grades{};
    for (const auto& item : Await(EquipController::GachaEquip(3000))) {
        ++kinds.at(item->equipId);
        ++grades.at(item->grade);
    }
    // 3000 summons over ten kinds make 300 of each, and grades 1 and 2 come to 16 and 4 in a
    // hundred. The margins are more than three standard deviations wide.
    for (const int count : kinds) EXPECT_NEAR(count, 300, 60);
    EXPECT_NEAR(grades[1], 480, 70);
    EXPECT_NEAR(grades[2], 120, 40);
}

TEST_F(EquipmentTest, LevellingAtOnceCostsWhatSingleStepsCostAndStopsAtTheGrade) {
    Given(R"({"gold":1000,"scroll":9})");
    const auto held = client().GetEquipByInstanceId(1);
    for (int step = 0; step < 5; ++step) Await(EquipController::LevelUpEquip(1));
    // Gold and scrolls are left over, so it is the grade that stops the item at 4.
    EXPECT_EQ(held->level, 4);
    EXPECT_EQ(client().gold, 1000 - 360);
    EXPECT_EQ(client().scroll, 9 - 2);

    Await(EquipController::LevelUpMaxEquip(2));
    EXPECT_EQ(client().GetEquipByInstanceId(2)->level, 4);
    EXPECT_EQ(client().gold, 1000 - 720);
    EXPECT_EQ(client().scroll, 9 - 4);

    // 280 gold are left. Reaching level 3 costs 230 and the step to 4 another 130, so the item
    // stops at 3 with 50 unspent.
    Await(EquipController::LevelUpMaxEquip(3));
    EXPECT_EQ(client().GetEquipByInstanceId(3)->level, 3);
    EXPECT_EQ(client().gold, 50);
}

TEST_F(EquipmentTest, ALevelUpWithoutScrollsSpendsNoGold) {
    Await(EquipController::LevelUpMaxEquip(1));
    // Reading the announcements empties them, so the check at the end covers just the two refused
    // requests.
    Announced();
    Await(EquipController::LevelUpEquip(1));
    Await(EquipController::LevelUpMaxEquip(1));

    EXPECT_EQ(client().GetEquipByInstanceId(1)->level, 2);
    EXPECT_EQ(client().gold, 890);
    EXPECT_THAT(Announced(), IsEmpty());
}

TEST_F(EquipmentTest, AMergeRefusesAnythingButItsRecipe) {
    // Item 1 takes two different weapons of its own grade, at least one of them of its own kind.
    // The sets fail, in order, as too few, too many, doubled, the item itself, no match in kind,
    // an armour, a higher grade and an unknown id.
    const std::vector<std::vector<int>> wrongMaterials{{2}, {2, 3, 4}, {2, 2}, {1, 2}, {4, 5}, {2, 6}, {2, 7}, {2, 99}};
    for (const auto& materials : wrongMaterials) {
        EXPECT_FALSE(Await(EquipController::MergeEquip(1, materials))) << testing::PrintToString(materials);
    }
    EXPECT_FALSE(Await(EquipController::MergeEquip(8, {9})));
    EXPECT_EQ(server().equipList.size(), 9);
}

TEST_F(EquipmentTest, MergingAWornItemKeepsTheLoadoutAndItsOptionsTrue) {
    const auto material = client().GetEquipByInstanceId(4);
    EXPECT_TRUE(Await(EquipController::MergeEquip(1, {4, 2})));
    EXPECT_EQ(attackBonus(), 0.75f);
    EXPECT_EQ(client().GetEquipByInstanceId(4), nullptr);
    EXPECT_EQ(material->equipId, 0);

    // The worn item is the material this time, so the slot must become empty rather than keep the
    // id of an item that is gone.
    EXPECT_TRUE(Await(EquipController::MergeEquip(7, {1})));
    EXPECT_EQ(client().GetEquipByInstanceId(7)->grade, 2);
    EXPECT_EQ(client().character.weaponInstanceId, -1);
    EXPECT_EQ(attackBonus(), 0);
}

}  // namespace

}  // namespace crystalhold
