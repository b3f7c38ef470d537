#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "foundation/services/analytics/analytics_service.h"

namespace crystalhold {

/// An event is sent under its member's name.
enum class LogEventName { equip_summon, tower_summon, ad_watch, ingame_start, ingame_upgrade, ingame_end };

/// Sends events to the analytics service, and keeps the service's picture of the player fresh: at start, every minute
/// and before every event. It lasts for the run.
class AnalyticsManager : public Component {
public:
    static AnalyticsManager* Instance();

    /// The event goes out once the service has been found available. It is dropped when it is not, or without a
    /// manager.
    static void LogEvent(LogEventName logEventName, std::vector<AnalyticsParameter> parameters);
    static void LogEvent(std::string name, std::vector<AnalyticsParameter> parameters = {});
    static void LogEvent(std::string name, std::string parameterName, decltype(AnalyticsParameter::value) value);

private:
    void Awake() override;
    void Start() override;
};

}  // namespace crystalhold
