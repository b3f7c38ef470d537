/*
 * Keeps the device, the version, the frame rate and the request to end in one state for the run.
 * `Begin` has to come before `platform`, which dereferences the pointer set there. `Quit` and
 * `Fail` only record the request.
 */
#include "engine/platform/application.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/run_scoped.h"

namespace crystalhold {
namespace {

struct ApplicationState {
    Platform* platform = nullptr;
    std::string version;
    int targetFrameRate = 30;
    std::optional<int> exitCode;
    std::optional<std::string> failure;
};

ApplicationState& State() {
    return RunScoped<ApplicationState>();
}

}  // namespace

Platform& Application::platform() {
    return *State().platform;
}

const std::string& Application::version() {
    return State().version;
}

int Application::targetFrameRate() {
    return State().targetFrameRate;
}

void Application::SetTargetFrameRate(int rate) {
    State().targetFrameRate = std::max(rate, 1);
}

void Application::Quit(int exitCode) {
    if (!State().exitCode) State().exitCode = exitCode;
}

std::optional<int> Application::exitCode() {
    return State().exitCode;
}

void Application::Fail(std::string reason, std::string told) {
    // Logged even when an earlier request has decided the exit code, and before `reason` may be
    // moved from.
    Log::Error(reason);
    if (State().exitCode) return;
    State().exitCode = EXIT_FAILURE;
    State().failure = told.empty() ? std::move(reason) : std::move(told);
}

const std::optional<std::string>& Application::failure() {
    return State().failure;
}

void Application::Begin(Platform& platform, std::string version) {
    // Replaces the whole state, so the frame rate is 30 again and no exit code or failure is left.
    State() = {.platform = &platform, .version = std::move(version)};
}

}  // namespace crystalhold
