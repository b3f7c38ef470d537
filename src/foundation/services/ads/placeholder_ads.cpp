/*
 * Stands in for an ad network by raising the AdService events from two detached coroutines.
 * Loading marks the unit ready after a frame, and showing uses that up, runs a countdown and then
 * reports the outcome. Another ad needs another load.
 */
#include "foundation/services/ads/placeholder_ads.h"

#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "engine/text/format.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/services/ads/placeholder_ad_screens.h"

namespace crystalhold {

void PlaceholderAds::Initialize(std::string_view sdkKey, std::string_view /*userId*/) {
    _hasKey = !sdkKey.empty();
    _initialized = true;
    onInitialized.Raise();
}

void PlaceholderAds::LoadRewardedAd(std::string_view adUnitId) {
    _unit = adUnitId;
    Detach(Load());
}

void PlaceholderAds::ShowRewardedAd(std::string_view adUnitId) {
    if (IsRewardedAdReady(adUnitId)) {
        Detach(Show());
    } else {
        onDisplayFailed.Raise("AdNotReady");
    }
}

void PlaceholderAds::ShowMediationDebugger() {
    if (_debugger != nullptr) return;
    const std::string report = Format(
        "Network: offline placeholder\nInitialized: {0}\nAccount key set: {1}\nAd unit: {2}\nAd ready: {3}\n"
        "Ads shown: {4}\nRewards granted: {5}",
        _initialized, _hasKey, _unit, _ready, _shownCount, _rewardCount);
    _debugger = &GameObject::Build("AdDebugger", [&report](GameObject& root) { BuildAdDebugger(root, report); });
}

Task<> PlaceholderAds::Load() {
    // Puts the result in a later frame, so the caller of `LoadRewardedAd` has returned before
    // either event is raised.
    co_await NextFrame();
    if (_unit.empty()) {
        onLoadFailed.Raise("InvalidAdUnitId");
    } else {
        _ready = true;
        onLoaded.Raise();
    }
}

Task<> PlaceholderAds::Show() {
    // Cleared at the start, so a second request during the ad fails with "AdNotReady" instead of
    // opening another screen.
    _ready = false;
    ++_shownCount;
    bool closed = false;
    PlaceholderAdScreen screen;
    GameObject& root = GameObject::Build("PlaceholderAd", [&](GameObject& object) {
        screen = BuildPlaceholderAd(object, [&closed] { closed = true; }, [this] { onClicked.Raise(); });
    });
    root.KeepAcrossScenes();
    onDisplayed.Raise();
    // The revenue is left at its default of 0.
    onRevenuePaid.Raise({.adUnitId = _unit, .networkName = "Placeholder"});

    // Counts unscaled time, so the ad runs on even if the game's time scale is 0.
    for (float watched = 0; !closed && watched < adSeconds; watched += Time::unscaledDeltaTime()) {
        screen.progress->fillAmount = watched / adSeconds;
        // Rounds up, so 4.2 seconds left reads 5 and the text doesn't reach 0 while time remains.
        screen.countdown->SetText(ToText(std::ceil(adSeconds - watched)));
        co_await NextFrame();
    }

    // The close handler refers to the local `closed`, so the screen has to go before this
    // coroutine ends.
    root.Destroy();
    // A tap on the close button forfeits the reward, even one in the last frame of the countdown.
    if (!closed) {
        ++_rewardCount;
        onRewardReceived.Raise();
    }
    // Raised with or without a reward, and after it, so a listener that loads the next ad on
    // dismissal has already been told of the reward.
    onHidden.Raise();
}

}  // namespace crystalhold
