#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace crystalhold {

struct AdInfo {
    double revenue = 0;  ///< In US dollars.
    std::string adUnitId;
    std::string networkName;
    std::string placement;
};

/// A mediation service for rewarded video ads. It raises its events on the main thread.
class AdService {
public:
    Event<> onInitialized;
    Event<> onLoaded;
    Event<std::string_view> onLoadFailed;     ///< With the name of the error code.
    Event<std::string_view> onDisplayFailed;  ///< With the name of the error code.
    Event<> onDisplayed;
    Event<> onClicked;
    Event<> onHidden;
    Event<> onRewardReceived;
    Event<const AdInfo&> onRevenuePaid;

    virtual ~AdService() = default;

    virtual void Initialize(std::string_view sdkKey, std::string_view userId) = 0;
    virtual void LoadRewardedAd(std::string_view adUnitId) = 0;
    virtual bool IsRewardedAdReady(std::string_view adUnitId) const = 0;
    virtual void ShowRewardedAd(std::string_view adUnitId) = 0;
    virtual void ShowMediationDebugger() = 0;
};

struct AdRevenueReport {
    std::string mediation;
    std::string currency;
    AdInfo ad;
};

/// A service that ties the revenue of ads to the campaigns that brought the players.
class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void TrackAdRevenue(const AdRevenueReport& report) = 0;
};

}  // namespace crystalhold
