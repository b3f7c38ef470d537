/*
 * Builds the default set of outside services for a run. Attribution, analytics and social calls
 * end as log lines at most, while ads come from PlaceholderAds. Callers reach the set through
 * current() and use each service through its abstract interface, so an implementation can be
 * swapped without touching them.
 */
#include "foundation/services/outside_services.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/run_scoped.h"
#include "engine/core/wait.h"
#include "engine/text/format.h"
#include "foundation/services/ads/placeholder_ads.h"

namespace crystalhold {
namespace {

class LoggedAttribution : public AttributionService {
    void TrackAdRevenue(const AdRevenueReport& report) override {
        Log::Info(Format("Attribution: {0} {1} from {2}, unit {3}, network {4}, placement '{5}'", report.ad.revenue,
                         report.currency, report.mediation, report.ad.adUnitId, report.ad.networkName,
                         report.ad.placement));
    }
};

class LoggedAnalytics : public AnalyticsService {
    Task<bool> CheckAndFixDependencies() override {
        // Takes a frame, so callers go through a real suspension even though the answer is fixed.
        co_await NextFrame();
        co_return true;
    }

    void SetUserId(std::string_view id) override { SetUserProperty("user id", id); }

    /// The properties are sent again before every event, so only their changes are worth a line.
    void SetUserProperty(std::string_view name, std::string_view value) override {
        // A new name gets an empty entry here, and the reference writes the new value straight
        // into the map. A first value that is empty therefore logs nothing.
        std::string& known = _properties[std::string(name)];
        if (known == value) return;
        known = value;
        Log::Info(Format("Analytics: {0} is {1}", name, value));
    }

    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override {
        std::string line = Format("Analytics: event {0}", name);
        for (const AnalyticsParameter& parameter : parameters) {
            // The generic lambda serves every type the variant can hold; a parameter named wave
            // with the value 3 adds " wave=3".
            std::visit([&](const auto& value) { line += Format(" {0}={1}", parameter.name, value); }, parameter.value);
        }
        Log::Info(line);
    }

    std::map<std::string, std::string> _properties;
};

class LoggedSocialNetwork : public SocialService {
    bool isInitialized() const override { return _initialized; }

    void Init(std::function<void()> onComplete, std::function<void(bool)> /*onShown*/) override {
        // Set before the callback, which runs inside this call: SocialManager::OnInitComplete
        // reads the flag and would otherwise log a failure.
        _initialized = true;
        onComplete();
    }

    void ActivateApp() override { Log::Info("Social network: app activated"); }

    bool _initialized = false;
};

}  // namespace

OutsideServices::OutsideServices()
    : ads(std::make_unique<PlaceholderAds>()),
      attribution(std::make_unique<LoggedAttribution>()),
      analytics(std::make_unique<LoggedAnalytics>()),
      social(std::make_unique<LoggedSocialNetwork>()) {}

OutsideServices& OutsideServices::current() {
    return RunScoped<OutsideServices>();
}

}  // namespace crystalhold
