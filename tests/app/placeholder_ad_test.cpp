/*
 * Plays the rewarded placeholder ad twice with game time stopped, once closed early and once seen
 * to its end. Rewards, log lines and the debugger's totals must then agree: two ads shown, one
 * paid.
 */
#include "engine/core/time.h"
#include "foundation/services/ads/ad_manager.h"
#include "foundation/services/ads/placeholder_ads.h"
#include "support/game_test.h"

namespace crystalhold {
namespace {

using PlaceholderAdTest = GameTest;

TEST_F(PlaceholderAdTest, RunsWhileTheGameIsPausedAndPaysOnlyWhenWatchedToItsEnd) {
    Launch();
    Time::SetTimeScale(0);
    int rewards = 0;
    const auto watchAlmostAll = [&] {
        AdManager::Instance()->ShowRewardedAd([&rewards] { ++rewards; }, WatchAdsType::daily_store);
        // Stops half a second before the end, so that the tap which follows still meets a running
        // ad.
        game().RunFor(PlaceholderAds::adSeconds - 0.5f);
    };

    watchAlmostAll();
    game().Tap("AdClose");
    // Long enough to pass the ad's end, had the close not ended it.
    game().RunFor(1);
    EXPECT_EQ(rewards, 0);

    watchAlmostAll();
    game().Tap("AdPicture");
    game().RunFor(1);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(GameDriver::CanTap("AdClose"));
    EXPECT_EQ(Count("Rewarded ad clicked"), 1);
    EXPECT_EQ(Count("event ad_watch type=daily_store"), 2);

    game().Debug("ShowMediationDebugger");
    EXPECT_TRUE(GameDriver::Shows("Ads shown: 2\nRewards granted: 1"));
    game().Tap("AdDebuggerClose");
    EXPECT_FALSE(GameDriver::Shows("Ads shown"));
}

}  // namespace
}  // namespace crystalhold
