#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backend_client/settings.h"
#include "engine/io/http.h"

namespace Korvane::PelGameV2::WAS {

/// What the static classes of the library remember between calls. It is not for callers, and it ends with the engine.
struct Session {
    static Session& Current();

    /// Sends with the cancellation source of this moment.
    crystalhold::Task<crystalhold::HttpResponse> Send(crystalhold::HttpRequest request) const;

    /// Throws `BackendError` when there is none.
    const std::string& RequireProjectCode() const;

    Settings settings;
    std::string projectCode;
    std::optional<std::string> configPath;  ///< Fixed when the configuration is first asked for.
    bool isLive = false;
    std::string centerAccessToken;
    std::shared_ptr<crystalhold::CancellationSource> cts = std::make_shared<crystalhold::CancellationSource>();
};

/// Throws a `BackendError` that names the setting when its value is empty.
const std::string& RequireSetting(const std::string& value, std::string_view name);

}  // namespace Korvane::PelGameV2::WAS
