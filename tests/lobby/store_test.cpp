/*
 * Plays the lobby's store through taps, drags and a movable clock, and checks what a purchase
 * leaves on the screen and in the record. A test prepares a user, acts through the fixture's
 * helpers and often launches again before it reads the record, so that the figures also prove the
 * save. The short runs between taps matter: they separate a second press that must be swallowed
 * from one that must count.
 */
#include "engine/ui/inspection.h"
#include "foundation/record/time_model.h"
#include "foundation/record/tower_model.h"
#include "foundation/services/ads/placeholder_ads.h"
#include "foundation/startup/game_manager.h"
#include "lobby/store/dia_purchase_item_ui.h"
#include "lobby/store/summon/gacha_system.h"
#include "lobby_fixture.h"

namespace crystalhold {
namespace {

constexpr double minute = 60;
constexpr double hour = 60 * minute;
// Whole days, so a move by years keeps the time of day and with it the hours left until midnight.
constexpr double year = 365 * 24 * hour;

class StoreTest : public LobbyFixture {
protected:
    void OpenStore() {
        Launch();
        Tap("Tab0");
    }

    void OpenStoreWith(int dia) {
        LaunchWith([=](UserPlayModel& user) { user.dia = dia; });
        Tap("Tab0");
    }

    void ScrollToSupplies() {
        game().Drag({540, 300}, {540, 1600});
        game().RunFor(1.5f);
    }

    // Runs half a second past the ad's length, because the reward arrives a moment after the ad
    // has gone.
    void WatchAd(std::string_view control) {
        game().Tap(control);
        game().RunFor(PlaceholderAds::adSeconds + 0.5f);
    }

    void CloseReveal() {
        game().WaitFor("SummonClose");
        Tap("SummonClose");
    }

    void MoveClock(double seconds) {
        game().MoveClock(seconds);
        game().RunFor(0.6f);
    }

    static DiaPurchaseItemUI& Item(std::string_view control) {
        return *FindControl(control)->object->GetInParents<DiaPurchaseItemUI>();
    }

    // Counts exact matches that nothing covers, so a text that lies behind a popup is left out.
    static auto Shown(std::string_view text) {
        return std::ranges::count_if(VisibleTexts(),
                                     [=](const auto& shown) { return !shown.covered && shown.text == text; });
    }
};

TEST_F(StoreTest, ASummonIsPaidOnceAndRevealedInTurnBeforeItCanBeClosed) {
    OpenStoreWith(1000);
    DoubleTap("SummonEquip10");
    EXPECT_EQ(Shown("NEW"), 0);
    // Asked directly, past the button, the system must still refuse to close while the results are
    // being revealed.
    GachaSystem::Instance()->Close();
    game().RunFor(1.2f);
    EXPECT_FALSE(GameDriver::CanTap("SummonClose"));
    EXPECT_FALSE(GameDriver::CanTap("Tab2"));

    game().WaitFor("SummonClose", 0.7f);
    const int starter = record().equipList.front()->equipId;
    // NEW is expected on the items whose kind differs from the starter's, so two copies of one new
    // kind count twice.
    EXPECT_EQ(Shown("NEW"),
              std::ranges::count_if(record().equipList, [=](auto item) { return item->equipId != starter; }));
    CloseReveal();

    Tap("SummonTower1");
    game().WaitFor("SummonClose", 0.6f);
    EXPECT_EQ(Shown("NEW"), std::ssize(record().towerList) - 5) << "the earlier results are gone";
    CloseReveal();

    Tap("SummonTower10");
    EXPECT_TRUE(GameDriver::Shows("Not enough diamonds"));
    EXPECT_TRUE(GameDriver::CanTap("Tab2")) << "a refused summon reveals nothing";

    Launch();
    // 1000 less 500 for ten items and 50 for one tower; the 450 left were too few for ten towers.
    EXPECT_EQ(record().dia, 450);
    EXPECT_EQ(record().equipList.size(), 11);
}

TEST_F(StoreTest, ASummonOutlivesTheSceneThatAskedForIt) {
    OpenStore();
    game().Tap("SummonEquip1");
    GameManager::LoadMainScene(3);
    game().RunFor(1);
    EXPECT_TRUE(GameDriver::CanTap("StartButton"));

    Launch();
    EXPECT_EQ(record().dia, 50);
    EXPECT_EQ(record().equipList.size(), 2);
}

TEST_F(StoreTest, AnOfferSellsOnceAndAnAdPaysOnlyWhenWatchedToItsEnd) {
    LaunchWith([](UserPlayModel& user) {
        user.dailyStoreItems.resize(3);
        user.dailyStoreItems[1] = {PropertyType::Tower, 20, 7, PropertyType::Gold, 400};
        // The first purchase takes 400 of the 1000 gold, which leaves 600 and makes this price one
        // too high.
        user.dailyStoreItems[2] = {PropertyType::Tower, 2, 0, PropertyType::Gold, 601};
    });
    Tap("Tab0");
    EXPECT_FALSE(FindControl("Offer3"));
    EXPECT_TRUE(GameDriver::Shows(TowerModel{.towerId = 7}.name()));
    EXPECT_EQ(Shown("x20"), 1);

    DoubleTap("Offer1");
    Tap("Offer2");
    EXPECT_TRUE(GameDriver::Shows("Not enough gold"));

    Tap("Offer0");
    // Leaving the ad early pays nothing: the 100 diamonds stay until the second, full viewing adds
    // 50.
    Tap("AdClose");
    EXPECT_EQ(record().dia, 100);
    WatchAd("Offer0");

    OpenStore();
    EXPECT_EQ(record().dia, 150);
    EXPECT_EQ(record().gold, 600);
    ASSERT_TRUE(record().GetTowerById(7));
    // 20 cards were bought and 19 remain, as one went into owning the tower.
    EXPECT_EQ(record().GetTowerById(7)->cardCount, 19);
    EXPECT_FALSE(GameDriver::CanTap("Offer0"));
    EXPECT_FALSE(GameDriver::CanTap("Offer1"));
    EXPECT_TRUE(GameDriver::CanTap("Offer2"));
}

TEST_F(StoreTest, TheCountdownShowsWholeHoursAndRenewsTheOffersAtItsEnd) {
    OpenStore();
    EXPECT_TRUE(GameDriver::Shows("35:59:")) << "made at noon, they last until the second midnight";
    for (int refresh = 0; refresh < UserPlayModel::refreshesPerDay; ++refresh) {
        DoubleTap("RefreshOffers");
        game().RunFor(0.4f);
    }
    EXPECT_FALSE(FindControl("RefreshOffers"));
    WatchAd("Offer0");

    Tap("Tab2");
    // From noon, ten years of whole days and 36 hours end at a midnight, so the new offers last
    // two full days, shown as 47:59.
    MoveClock(10 * year + 36 * hour);
    Tap("Tab0");
    EXPECT_TRUE(GameDriver::Shows("47:59:"));
    EXPECT_TRUE(GameDriver::CanTap("Offer0"));
    EXPECT_TRUE(GameDriver::CanTap("RefreshOffers"));
}

TEST_F(StoreTest, AClockThatComesBackFromYearsAheadGrantsNothingAndCostsOneWait) {
    OpenStore();
    MoveClock(5 * year);
    Tap("RefreshOffers");
    WatchAd("Offer0");
    LaunchWith([](UserPlayModel& user) {
        user.energy = 3;
        // Stamped while the clock is five years ahead, so this moment lies in the future once the
        // clock is set back.
        user.energyLastRecoverAt = TimeModel::GetTime();
    });
    Tap("Tab0");
    const std::vector<DailyItemModel> offers = record().dailyStoreItems;

    MoveClock(-5 * year);
    game().RunFor(1);
    // The wait is cut to what a fresh set made at noon would have, 36 hours, instead of five years
    // more.
    EXPECT_TRUE(GameDriver::Shows("35:59:"));
    EXPECT_EQ(record().dailyStoreItems, offers);
    EXPECT_EQ(record().dailyRefreshCount, UserPlayModel::refreshesPerDay - 1);
    EXPECT_EQ(record().energy, 3);

    OpenStore();
    MoveClock(UserPlayModel::energyRevcoverTick);
    game().RunFor(1);
    EXPECT_EQ(record().energy, 4);
    MoveClock(36 * hour);
    EXPECT_TRUE(GameDriver::CanTap("Offer0"));
}

TEST_F(StoreTest, GoldPacksSellAgainAndAgainButTheAdsAreBoughtOffOnce) {
    OpenStoreWith(100'000);
    ScrollToSupplies();
    const int price = Item("GoldBag").cost;
    const int gold = Item("GoldBag").amount;
    DoubleTap("GoldBag");
    game().RunFor(0.4f);
    Tap("GoldBag");

    OpenStore();
    EXPECT_EQ(record().dia, 100'000 - 2 * price);
    EXPECT_EQ(record().gold, 1000 + 2 * gold);
    ScrollToSupplies();
    Tap("AdFree");

    OpenStore();
    ScrollToSupplies();
    EXPECT_FALSE(GameDriver::CanTap("AdFree"));
    Tap("GoldForAd");
    EXPECT_GT(record().gold, 1000 + 2 * gold) << "without an ad to wait for";
}

TEST_F(StoreTest, TheGoldAdCoolsDownAcrossRestartsAndForOneWaitAfterTheClockIsSetBack) {
    OpenStore();
    ScrollToSupplies();
    Tap("GoldCart");
    EXPECT_TRUE(GameDriver::Shows("Not enough diamonds"));
    WatchAd("GoldForAd");
    const int gold = Item("GoldForAd").amount;

    OpenStore();
    ScrollToSupplies();
    MoveClock(10 * minute);
    EXPECT_TRUE(GameDriver::Shows("09:5"));
    EXPECT_FALSE(GameDriver::CanTap("GoldForAd"));

    MoveClock(-year);
    // After the setback the cooldown runs once in full: 19 minutes are too few and the twentieth
    // frees the button, although the old end lies a year ahead.
    MoveClock(19 * minute);
    EXPECT_FALSE(GameDriver::CanTap("GoldForAd"));
    MoveClock(minute);

    // The reward comes a moment after the ad has gone, which is time enough to start another.
    Tap("GoldForAd");
    game().WaitFor("GoldForAd");
    WatchAd("GoldForAd");
    // The ad before the restart paid once, and the two started here paid once between them.
    EXPECT_EQ(record().gold, 1000 + 2 * gold);
}

TEST_F(StoreTest, ADoubleTapThatClosesAPopupBuysNothingBehindIt) {
    OpenStoreWith(10'000);
    Tap("SummonEquip1");
    game().WaitFor("SummonClose");
    game().RunFor(0.4f);
    // The second tap meets whatever the closing popup uncovers, and must not count there.
    DoubleTap("SummonClose");
    game().RunFor(0.4f);
    ScrollToSupplies();
    Tap("AddEnergy");
    DoubleTap("BuyEnergy");

    EXPECT_EQ(record().dia, 10'000 - 50 - 100);
    EXPECT_EQ(record().gold, 1000);
    EXPECT_FALSE(GameDriver::Shows("Not enough"));
}

TEST_F(StoreTest, AStartWithoutEnergyOffersToRechargeIt) {
    LaunchWith([](UserPlayModel& user) {
        user.energy = 0;
        user.energyLastRecoverAt = TimeModel::GetTime();
        // Enough for one recharge at 100 and one short of a second, so the refusal further down
        // tests the exact price.
        user.dia = 199;
    });
    Tap("StartButton");
    WatchAd("EnergyForAd");
    EXPECT_EQ(record().energy, 5);

    Tap("AddEnergy");
    DoubleTap("BuyEnergy");
    EXPECT_FALSE(FindControl("BuyEnergy"));

    Launch();
    Tap("AddEnergy");
    EXPECT_TRUE(GameDriver::Shows("19:5"));
    EXPECT_FALSE(GameDriver::CanTap("EnergyForAd"));
    Tap("BuyEnergy");
    EXPECT_TRUE(GameDriver::Shows("Not enough diamonds"));
    EXPECT_TRUE(GameDriver::CanTap("EnergyClose"));
    EXPECT_EQ(record().energy, 25);
    EXPECT_EQ(record().dia, 99);
}

}  // namespace
}  // namespace crystalhold
