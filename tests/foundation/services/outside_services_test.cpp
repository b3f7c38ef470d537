/*
 * Puts scripted services in place of the real ads and analytics and checks how the managers react.
 * The fixture installs the ads before it creates the managers, then runs two frames so that they
 * can start. Tests raise the service's events by hand and look at call counts, reward callbacks
 * and log lines.
 */
#include "foundation/services/outside_services.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "foundation/record/user_play_model.h"
#include "foundation/services/ads/ad_manager.h"
#include "foundation/services/analytics/analytics_manager.h"
#include "foundation/services/social/social_manager.h"
#include "support/engine_test.h"

namespace crystalhold {
namespace {

// Counts calls and does nothing else with them; a test decides when a load fails or a reward
// arrives. Initialisation is the exception, as it reports success before it returns.
struct ScriptedAds : AdService {
    bool ready = true;
    int loads = 0;
    int shows = 0;

    void Initialize(std::string_view, std::string_view) override { onInitialized.Raise(); }
    void LoadRewardedAd(std::string_view) override { ++loads; }
    bool IsRewardedAdReady(std::string_view) const override { return ready; }
    void ShowRewardedAd(std::string_view) override { ++shows; }
    void ShowMediationDebugger() override {}
};

// Its dependency check fails, and any later call counts as a test failure, so it shows that
// nothing is sent to an unavailable service.
struct UnavailableAnalytics : AnalyticsService {
    Task<bool> CheckAndFixDependencies() override { co_return false; }
    void SetUserId(std::string_view) override { ADD_FAILURE(); }
    void SetUserProperty(std::string_view, std::string_view) override { ADD_FAILURE(); }
    void LogEvent(std::string_view, std::span<const AnalyticsParameter>) override { ADD_FAILURE(); }
};

class OutsideServicesTest : public EngineTest {
protected:
    OutsideServicesTest() {
        auto scripted = std::make_unique<ScriptedAds>();
        // Taken before the move: the service owner keeps the object, and this pointer stays good
        // only while it is installed.
        ads = scripted.get();
        OutsideServices::current().ads = std::move(scripted);
        GameObject::Create("Ads").Add<AdManager>();
        GameObject::Create("Analytics").Add<AnalyticsManager>();
        GameObject::Create("Social").Add<SocialManager>();
        RunFrames(2);
    }

    ScriptedAds* ads;
};

TEST_F(OutsideServicesTest, FailedAdLoadsBackOffUntilOneSucceeds) {
    // Raises one failure and measures the real time until the next load request. The limit of 100
    // seconds lies above the longest wait of 64.
    const auto secondsToRetry = [this] {
        const double start = Time::realTime();
        const int loads = ads->loads;
        ads->onLoadFailed.Raise("NoFill");
        RunUntil([&] { return ads->loads > loads; }, 100);
        return Time::realTime() - start;
    };
    // The wait doubles with each failure and stops growing at 64; the success below puts it back
    // to 2.
    for (const double expected : {2, 4, 8, 16, 32, 64, 64}) EXPECT_NEAR(secondsToRetry(), expected, 0.05);
    ads->onLoaded.Raise();
    EXPECT_NEAR(secondsToRetry(), 2, 0.05);
}

TEST_F(OutsideServicesTest, TheRewardGoesToTheLastRequestEvenWhileTheGameIsPaused) {
    std::string rewarded;
    Time::SetTimeScale(0);
    AdManager::Instance()->ShowRewardedAd([&] { rewarded += "first"; }, WatchAdsType::daily_store);
    AdManager::Instance()->ShowRewardedAd([&] { rewarded += "second"; }, WatchAdsType::energe_charge);
    ads->onRevenuePaid.Raise({.revenue = 0.25, .networkName = "Net"});
    ads->onRewardReceived.Raise();
    // The reward isn't handed out inside the event but shortly after, in real time, since game
    // time is stopped.
    EXPECT_EQ(rewarded, "");
    RunFor(0.2f);
    EXPECT_EQ(rewarded, "second");
    // The revenue is logged under the type of the second request, whose callback also replaced the
    // first.
    EXPECT_EQ(Count("event ad_watch type=energe_charge ad_revenue=0.25"), 1);
    EXPECT_EQ(Count("Attribution: 0.25 USD"), 1);
}

TEST_F(OutsideServicesTest, NoAdIsShownWhenNoneIsReadyOrThePlayerIsAdFree) {
    int rewards = 0;
    ads->ready = false;
    AdManager::Instance()->ShowRewardedAd([&] { ++rewards; }, WatchAdsType::gold);
    RunFor(1);
    EXPECT_EQ(rewards, 0);

    ads->ready = true;
    UserPlayModel::main().adRemoved = 1;
    AdManager::Instance()->ShowRewardedAd([&] { ++rewards; }, WatchAdsType::gold);
    // Without ads the reward comes at once, with no frame run. The zero shows below covers both
    // requests.
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(ads->shows, 0);
}

TEST_F(OutsideServicesTest, UserPropertiesFollowTheRecordOnceItIsLoaded) {
    EXPECT_EQ(Count("Analytics: item"), 0);
    EXPECT_EQ(Count("app activated"), 1);

    UserPlayModel user;
    user.energy = 20;
    user.dia = 100;
    user.gold = 1000;
    user.scroll = 3;
    user.towerList = {std::make_shared<TowerModel>(7, 2, 0)};
    user.character.towers = {7};
    UserPlayModel::SetUserPlayData(std::move(user));
    // The properties go out at some point after the record is set, and 61 seconds is long enough
    // for that.
    RunFor(61);
    EXPECT_EQ(Count("item is [20,100,1000,0,3]"), 1);
    // Five places, with -1 for an empty one: the single tower in use, id 7, has level 2.
    EXPECT_EQ(Count("tower_level is [2,-1,-1,-1,-1]"), 1);
    EXPECT_EQ(Count("user_info is [0,0,0,-1,-1]"), 1);

    OutsideServices::current().analytics = std::make_unique<UnavailableAnalytics>();
    // The two frames let the failed check finish, after which the event must be dropped rather
    // than sent.
    AnalyticsManager::LogEvent(LogEventName::ingame_start, {{"stage_index", 1}});
    RunFrames(2);
}

}  // namespace
}  // namespace crystalhold
