#pragma once

#include <functional>

#include "engine/core/component.h"

namespace crystalhold {

struct AdInfo;

/// Why an ad is shown. The member's name is reported with the ad's revenue.
enum class WatchAdsType { none = -1, gold, daily_store, daily_store_reset, energe_charge, stage_reward_double };

/// Keeps one rewarded ad loaded, shows it on request and reports its revenue. It lasts for the run.
class AdManager : public Component {
public:
    static AdManager* Instance();

    /// Calls `callback` shortly after the player has watched the ad to its end, and at once for an ad-free player. It
    /// is never called when no ad is ready, when the ad is closed early, or when a later request has taken its place.
    /// The scene may change meanwhile, so a callback reaches components through handles.
    void ShowRewardedAd(std::function<void()> callback, WatchAdsType adsType);

private:
    void Awake() override;
    void Start() override { Init(); }

    void Init();
    void InitializeRewardedAds();
    void OnLoadFailed(std::string_view errorCode);
    void ReportRevenue(const AdInfo& ad) const;

    int _rewardedRetryAttempt = 0;  ///< Failed loads in a row.
    std::function<void()> _showAdsComplete;
    WatchAdsType _watchAdType = WatchAdsType::none;
};

}  // namespace crystalhold
