/*
 * Sends a player's requests for grants, talents, energy and daily offers, and checks the balances,
 * events and refusals that follow. A test may first shape the saved record with Given, then calls
 * the controllers and runs the queue with Settle or Await before it looks at the client copy.
 * Announced empties the list it returns, so a bare call discards what came before.
 */
#include <climits>

#include "engine/text/format.h"
#include "progression/controllers/stage_controller.h"
#include "progression/controllers/talent_controller.h"
#include "progression/controllers/user_play_controller.h"
#include "progression/services/user_play_service.h"
#include "progression_test.h"

namespace crystalhold {
namespace {

using enum PropertyType;
using testing::ElementsAre;
using testing::IsEmpty;

class PlayerRequestTest : public ProgressionTest {
protected:
    void GivenEnergy(int energy, int secondsSinceRecovery) {
        const std::string since = TimeModel::GetTime().AddSeconds(-secondsSinceRecovery).ToIso8601();
        Given(Format(R"({{"energy":{0},"energyLastRecoverAt":"{1}"}})", energy, since));
    }

    static int secondsSinceRecovery() {
        return static_cast<int>((TimeModel::GetTime() - server().energyLastRecoverAt).totalSeconds());
    }
};

TEST_F(PlayerRequestTest, GrantsAddUpAndSaturate) {
    // The first card of a tower not yet owned becomes the tower itself, so 3 + 3 cards leave 5.
    // Tower 0 and some gold are owned from the start, so adding INT_MAX would overflow without a
    // cap.
    UserPlayController::GainProperty(Tower, 7, 3);
    UserPlayController::GainProperty(Tower, 7, 3);
    UserPlayController::GainProperty(Tower, 0, INT_MAX);
    UserPlayController::GainProperty(Gold, 0, INT_MAX);
    Settle();
    EXPECT_EQ(*client().GetTowerById(7), (TowerModel{7, 1, 5}));
    EXPECT_EQ(client().GetTowerById(0)->cardCount, INT_MAX);
    EXPECT_EQ(client().gold, INT_MAX);

    Announced();
    // The level stays 0 although its row in the level table asks for 120: a grant alone does not
    // level up. An AD amount of 9 ends as 1.
    Await(UserPlayController::GainPropertyAsync(Exp, 0, 500));
    Await(UserPlayController::GainPropertyAsync(AD, 0, 9));
    EXPECT_THAT((std::vector{client().level, client().exp, client().adRemoved}), ElementsAre(0, 500, 1));
    EXPECT_THAT(Announced(), ElementsAre("experience", "property", "property", "store"));
}

TEST_F(PlayerRequestTest, AGrantThatCannotBeMadeSaysSo) {
    const std::string before = LocalDummyServer::GetSaveData();
    // Refused are amounts of zero or less, a tower past the last one, 14, and the types Equip and
    // HP.
    for (const Reward& reward :
         {Reward(Gold, 0), Reward(Dia, -5), Reward(Equip, 1), Reward(Tower, 15, 1), Reward(HP, 1)}) {
        ResponseUpdateData updated;
        EXPECT_FALSE(UserPlayService::AddProperty(server(), reward, updated));
    }
    EXPECT_EQ(LocalDummyServer::GetSaveData(), before);
}

TEST_F(PlayerRequestTest, TalentsOpenBesideOpenOnesAndOnlyMainOnesComeBack) {
    Given(R"({"talentCoin":3})");
    Await(TalentController::OpenTalent(5));
    EXPECT_THAT(Announced(), IsEmpty());

    // From 1000 gold, 0 takes 600, its repeat is refused, and 1 would need 600 of the 400 left.
    // Talent 5, refused above with nothing open beside it, now takes the 3 coins; 2 finds none,
    // and 6 takes 50 gold.
    for (const int talentId : {0, 0, 1, 5, 2, 6}) Await(TalentController::OpenTalent(talentId));
    EXPECT_THAT(client().talents, ElementsAre(0, 5, 6));
    EXPECT_THAT((std::vector{client().gold, client().talentCoin, server().maxEnergy()}), ElementsAre(350, 0, 25));

    Announced();
    for (const int talentId : {0, 5, 5}) Await(TalentController::CloseTalent(talentId));
    EXPECT_THAT(client().talents, ElementsAre(0, 6));
    EXPECT_THAT((std::vector{client().talentCoin, server().maxEnergy()}), ElementsAre(3, 20));
    EXPECT_THAT(Announced(), ElementsAre("property", "talent popup closed"));
}

TEST_F(PlayerRequestTest, EnergyRecoversByWholePeriodsAndIsNeverLowered) {
    struct Case {
        int energy, elapsed, energyAfter, elapsedAfter;
    };
    // A period is 360 seconds, so 1000 seconds add 2 and leave 280 towards the next. A recovery
    // time in the future, or energy above the maximum of 20, moves the time to now and leaves the
    // energy alone.
    for (const Case& c : {Case{15, 1000, 17, 280}, Case{18, 720, 20, 0}, Case{18, 700, 19, 340}, Case{3, 358, 3, 358},
                          Case{3, -9000, 3, 0}, Case{25, 9000, 25, 0}}) {
        GivenEnergy(c.energy, c.elapsed);
        Await(UserPlayController::UpdateStamina());
        EXPECT_EQ(client().energy, c.energyAfter) << c.elapsed;
        EXPECT_EQ(secondsSinceRecovery(), c.elapsedAfter) << c.elapsed;
    }
}

TEST_F(PlayerRequestTest, RecoveryStartsWhenASpendLeavesTheEnergyBelowTheMaximum) {
    // A stage costs 5: 24 falls to 19, so recovery starts now. 25 is still full at 20, and 19 was
    // recovering already, so both keep their 100 seconds.
    for (const auto& [energy, elapsedAfter] : {std::pair(20, 0), {24, 0}, {25, 100}, {19, 100}}) {
        GivenEnergy(energy, 100);
        Await(StageController::StartStage(0));
        EXPECT_EQ(secondsSinceRecovery(), elapsedAfter) << energy;
    }
}

TEST_F(PlayerRequestTest, EnergyIsBoughtWithDiamondsOnly) {
    GivenEnergy(19, 100);
    // Gold is refused, the first diamond purchase takes all 100 for 20 energy, even past the
    // maximum, and the second cannot be paid.
    for (const PropertyType costType : {Gold, Dia, Dia}) UserPlayController::BuyStamina(costType);
    Settle();
    EXPECT_THAT((std::vector{client().energy, client().dia, secondsSinceRecovery()}), ElementsAre(39, 0, 0));
    EXPECT_THAT(Announced(), ElementsAre("property", "drop 20", "property", "property"));
}

TEST_F(PlayerRequestTest, OffersArePricedByRarityAndDoubledForATowerNotOwned) {
    for (int day = 0; day < 20; ++day) {
        const auto& offers = client().dailyStoreItems;
        ASSERT_EQ(offers.size(), 6);
        EXPECT_EQ(offers[0], (DailyItemModel{Dia, 50, 0, AD, 0, false}));
        for (const DailyItemModel& offer : std::span(offers).subspan(1)) {
            // Towers 0 to 4 are owned and cost 2 a card; the others show doubled prices. Three
            // cards of tower 9 cost 3 * 20 = 60 diamonds, or 1500 gold.
            const int diaEach = offer.index < 5 ? 2 : offer.index < 8 ? 4 : offer.index < 13 ? 20 : 150;
            EXPECT_EQ(offer.cost, offer.amount * diaEach * (offer.costType == Gold ? 25 : 1));
            EXPECT_TRUE(offer.amount >= 1 && offer.amount <= 9);
        }
        MoveClock(48 * 3600);
        Await(UserPlayController::UpdateDailyStore());
    }
}

TEST_F(PlayerRequestTest, ThreeRefreshesLastUntilTheSecondMidnight) {
    // Without a Settle between them, two requests spend one refresh.
    UserPlayController::RefreshDailyStore();
    UserPlayController::RefreshDailyStore();
    Settle();
    EXPECT_EQ(client().dailyRefreshCount, 2);

    for (const bool changes : {true, true, false}) {
        const auto before = client().dailyStoreItems;
        UserPlayController::RefreshDailyStore();
        Settle();
        EXPECT_EQ(client().dailyStoreItems != before, changes);
    }

    // The offers were made at noon.
    MoveClock(36 * 3600 - 5);
    Await(UserPlayController::UpdateDailyStore());
    EXPECT_EQ(client().dailyRefreshCount, 0);
    MoveClock(5);
    Await(UserPlayController::UpdateDailyStore());
    EXPECT_EQ(client().dailyRefreshCount, 3);
}

TEST_F(PlayerRequestTest, AnOfferSellsOnceAndOnlyForItsPrice) {
    Given(R"({"dailyStoreItems":[{"type":0,"amount":50,"costType":7},
        {"type":5,"index":9,"amount":4,"costType":1,"cost":1000},{"type":5,"index":0,"amount":2,"costType":0,"cost":150},
        {"type":1,"amount":1,"costType":4}]})");
    // Offer 2 costs 150 and is refused at 100 diamonds, until offer 0 has added 50. Offer 1 takes
    // all 1000 gold, and repeats are refused. Offer 3, with cost type 4, sells nothing, and 4 and
    // -1 lie outside the list.
    for (const int index : {2, 0, 0, 1, 1, 2, 3, 4, -1}) UserPlayController::BuyDailyItem(index);
    Settle();

    EXPECT_THAT((std::vector{client().dia, client().gold}), ElementsAre(0, 0));
    EXPECT_EQ(client().GetTowerById(9)->cardCount, 3);
    EXPECT_EQ(client().GetTowerById(0)->cardCount, 3);
    std::vector<std::string> drops = Announced();
    std::erase_if(drops, [](const std::string& line) { return !line.starts_with("drop"); });
    EXPECT_THAT(drops, ElementsAre("drop 50", "drop 4", "drop 2"));
}

}  // namespace

}  // namespace crystalhold
