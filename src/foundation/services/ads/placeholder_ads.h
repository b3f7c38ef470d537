#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "foundation/services/ads/ad_service.h"

namespace crystalhold {

/// Stands in for an ad network. Its ad is a screen that runs for a few seconds of real time, and grants the reward
/// unless it is closed before that.
class PlaceholderAds : public AdService {
public:
    static constexpr float adSeconds = 4;

    void Initialize(std::string_view sdkKey, std::string_view userId) override;
    void LoadRewardedAd(std::string_view adUnitId) override;
    bool IsRewardedAdReady(std::string_view adUnitId) const override { return _ready && adUnitId == _unit; }
    void ShowRewardedAd(std::string_view adUnitId) override;
    void ShowMediationDebugger() override;

private:
    Task<> Load();
    Task<> Show();

    std::string _unit;
    bool _initialized = false;
    bool _hasKey = false;
    bool _ready = false;
    int _shownCount = 0;
    int _rewardCount = 0;
    Handle<GameObject> _debugger;
};

}  // namespace crystalhold
