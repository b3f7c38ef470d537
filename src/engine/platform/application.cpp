#include "engine/platform/application.h"

#include <algorithm>

#include "engine/core/run_scoped.h"

namespace crystalhold {
namespace {

struct ApplicationState {
    Platform* platform = nullptr;
    std::string version;
    int targetFrameRate = 30;
    std::optional<int> exitCode;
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

void Application::Begin(Platform& platform, std::string version) {
    State() = {.platform = &platform, .version = std::move(version)};
}

}  // namespace crystalhold
