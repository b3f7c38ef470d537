/*
 * Drives the ad service through its events. Initialisation leads to the listeners and the first
 * load, a dismissed or undisplayable ad leads to the next load, and a failed load is retried after
 * a growing delay. A request stores its callback and type in the component, where the later reward
 * and revenue events pick them up, so one request at a time can be pending.
 */
#include "foundation/services/ads/ad_manager.h"

#include <algorithm>

#include "engine/core/live.h"
#include "engine/core/log.h"
#include "engine/core/wait.h"
#include "engine/text/format.h"
#include "foundation/record/user_play_model.h"
#include "foundation/services/analytics/analytics_manager.h"
#include "foundation/services/outside_services.h"
#include "foundation/startup/login_controller.h"
#include "foundation/startup/settings.h"
#include "foundation/toasts/message_manager.h"

namespace crystalhold {
namespace {

AdService& Service() {
    return *OutsideServices::current().ads;
}

const char* NameOf(WatchAdsType type) {
    constexpr std::array names{
        "none", "gold", "daily_store", "daily_store_reset", "energe_charge", "stage_reward_double"};
    // The shift by one makes room for `none`, which is -1: `daily_store` is 1 and takes index 2.
    // The names must stay in the order of the enumerators, and `at` throws for a value beyond
    // them.
    return names.at(static_cast<int>(type) + 1);
}

void LoadRewardedAd() {
    Service().LoadRewardedAd(Settings::current().rewardedAdUnitId);
}

Task<> LoadRewardedAdAfter(float seconds) {
    co_await RealDelay(seconds);
    LoadRewardedAd();
}

/// The pause lets the ad's screen go before the reward shows.
Task<> iShowRewardedAd(std::function<void()> callback) {
    co_await RealDelay(0.1f);
    if (callback) callback();
}

}  // namespace

AdManager* AdManager::Instance() {
    return Live<AdManager>::Get();
}

void AdManager::ShowRewardedAd(std::function<void()> callback, WatchAdsType adsType) {
    _watchAdType = adsType;
    if (UserPlayModel::main().adRemoved > 0) {
        if (callback) callback();
        return;
    }

    // Replaces the callback of an earlier request even when no ad turns out to be ready.
    _showAdsComplete = std::move(callback);
    const std::string& unit = Settings::current().rewardedAdUnitId;
    if (Service().IsRewardedAdReady(unit)) {
        Service().ShowRewardedAd(unit);
    } else {
        MessageManager::Show("Ad is not ready");
    }
}

void AdManager::Awake() {
    Live<AdManager>::ClaimForRun(*this);
}

void AdManager::Init() {
    // Listens before calling `Initialize`, because a service may raise the event inside that call,
    // as PlaceholderAds does.
    Listen(Service().onInitialized, [this] {
        Log::Info("Ad service initialized");
        InitializeRewardedAds();
    });
    Service().Initialize(Settings::current().adSdkKey, LoginController::instance().userUuid);
}

void AdManager::InitializeRewardedAds() {
    AdService& service = Service();
    Listen(service.onLoaded, [this] {
        Log::Info("Rewarded ad loaded");
        _rewardedRetryAttempt = 0;
    });
    Listen(service.onLoadFailed, [this](std::string_view errorCode) { OnLoadFailed(errorCode); });
    Listen(service.onDisplayFailed, [](std::string_view errorCode) {
        Log::Info(Format("Rewarded ad failed to display with error code: {0}", errorCode));
        LoadRewardedAd();
    });
    Listen(service.onDisplayed, [] { Log::Info("Rewarded ad displayed"); });
    Listen(service.onClicked, [] { Log::Info("Rewarded ad clicked"); });
    Listen(service.onHidden, [] {
        Log::Info("Rewarded ad dismissed");
        LoadRewardedAd();
    });
    Listen(service.onRewardReceived, [this] {
        Log::Info("Rewarded ad received reward");
        // The routine takes its own copy of the callback, so a request made during the pause
        // cannot change which reward is paid.
        StartRoutine(iShowRewardedAd(_showAdsComplete));
    });
    Listen(service.onRevenuePaid, [this](const AdInfo& ad) { ReportRevenue(ad); });
    LoadRewardedAd();
}

void AdManager::OnLoadFailed(std::string_view errorCode) {
    Log::Info(Format("Rewarded ad failed to load with error code: {0}", errorCode));
    constexpr int longestDelayPower = 6;
    _rewardedRetryAttempt = std::min(_rewardedRetryAttempt + 1, longestDelayPower);
    // The waits are 2, 4, 8, 16, 32 and then 64 seconds for every further failure. A successful
    // load resets the count, so the next failure waits 2 seconds again.
    StartRoutine(LoadRewardedAdAfter(static_cast<float>(1 << _rewardedRetryAttempt)));
}

void AdManager::ReportRevenue(const AdInfo& ad) const {
    Log::Info("Rewarded ad revenue paid");
    // The type is that of the latest request, since the revenue event itself doesn't carry one.
    AnalyticsManager::LogEvent(LogEventName::ad_watch, {{"type", NameOf(_watchAdType)}, {"ad_revenue", ad.revenue}});
    OutsideServices::current().attribution->TrackAdRevenue({Settings::current().adMediationName, "USD", ad});
}

}  // namespace crystalhold
