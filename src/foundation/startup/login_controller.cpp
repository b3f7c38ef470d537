/*
 * Keeps one player identity, a number and a UUID, for the run and carries it between memory and
 * the preferences. A login first reads the preferences over both fields, and makes a new pair only
 * when that leaves the identity incomplete. The new pair stays in memory until a separate save
 * writes it.
 */
#include "foundation/startup/login_controller.h"

#include <limits>

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/core/wait.h"
#include "engine/io/preferences.h"

namespace crystalhold {
namespace {

/// Random but for the version digit 4 and the two variant bits.
std::string NewUuid() {
    const std::uint64_t high = Random::shared().NextBits();
    const std::uint64_t low = Random::shared().NextBits();
    // Shifting `low` by 50 leaves 14 bits, so with 0x8000 the fourth group runs from 8000 to bfff;
    // the last takes the lowest 48 bits.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFF,
                       0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

}  // namespace

LoginController& LoginController::instance() {
    return RunScoped<LoginController>();
}

void LoginController::LoadLoginData() {
    const auto& preferences = RunScoped<Preferences>();
    userId = preferences.GetInt(key_userId, -1);
    userUuid = preferences.GetString(key_uuid);
}

void LoginController::SaveLoginData() const {
    if (!isComplete()) return;
    auto& preferences = RunScoped<Preferences>();
    preferences.SetInt(key_userId, userId);
    preferences.SetString(key_uuid, userUuid);
}

Task<> LoginController::Login() {
    LoadLoginData();
    if (isComplete()) {
        co_await NextFrame();
    } else {
        User user = co_await CreateUser();
        userId = user.id;
        userUuid = std::move(user.uuid);
    }
}

Task<LoginController::User> LoginController::CreateUser() {
    co_await NextFrame();
    co_return User{Random::shared().Range(1, std::numeric_limits<int>::max()), NewUuid()};
}

}  // namespace crystalhold
