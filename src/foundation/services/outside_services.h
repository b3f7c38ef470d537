#pragma once

#include <memory>

#include "foundation/services/ads/ad_service.h"
#include "foundation/services/analytics/analytics_service.h"
#include "foundation/services/social/social_service.h"

namespace crystalhold {

/// The services beyond the device that this run talks to. Each starts as an offline stand-in that sends nothing
/// anywhere, and can be replaced until the first scene has started.
struct OutsideServices {
    OutsideServices();

    static OutsideServices& current();

    std::unique_ptr<AdService> ads;
    std::unique_ptr<AttributionService> attribution;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<SocialService> social;
};

}  // namespace crystalhold
