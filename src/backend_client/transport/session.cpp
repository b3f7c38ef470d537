/*
 * Gives access to the one session of the engine's run, sends requests under its cancellation
 * source, and turns an empty project code or setting into a `BackendError`.
 */
#include "backend_client/transport/session.h"

#include "backend_client/transport/errors.h"
#include "engine/core/run_scoped.h"

namespace Korvane::PelGameV2::WAS {

Session& Session::Current() {
    return crystalhold::RunScoped<Session>();
}

crystalhold::Task<crystalhold::HttpResponse> Session::Send(crystalhold::HttpRequest request) const {
    // The token is taken at the call, so a request stays tied to its source even after
    // `RefreshCts` has replaced it.
    return crystalhold::SendHttpRequest(std::move(request), cts->token());
}

const std::string& Session::RequireProjectCode() const {
    if (projectCode.empty()) throw BackendError("[KvWAS] ProjectCode is null");
    return projectCode;
}

const std::string& RequireSetting(const std::string& value, std::string_view name) {
    if (value.empty()) throw BackendError("[KvWAS] The setting " + std::string(name) + " is missing");
    // The reference is to the argument itself, so the result of passing a temporary must not be
    // kept.
    return value;
}

}  // namespace Korvane::PelGameV2::WAS
