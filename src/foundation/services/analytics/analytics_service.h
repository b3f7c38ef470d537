#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/task.h"

namespace crystalhold {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

/// A service that collects events and properties of the player.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    /// Whether the service can be used. Wherever the check runs, the task ends on the main thread.
    virtual Task<bool> CheckAndFixDependencies() = 0;

    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
};

}  // namespace crystalhold
