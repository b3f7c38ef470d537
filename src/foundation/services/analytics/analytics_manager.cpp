/*
 * Every event passes through the same steps: LogEvent hands it to a routine on the live
 * AnalyticsManager, which asks the service whether it is available, refreshes the player's
 * properties if the record is loaded, and only then logs. UpdateProperty runs the same check and
 * refresh once a minute, without an event. Player data is read from UserPlayModel::main() at the
 * moment of the refresh, not when the event was raised.
 */
#include "foundation/services/analytics/analytics_manager.h"

#include <fmt/ranges.h>

#include "engine/core/live.h"
#include "engine/core/wait.h"
#include "foundation/record/user_play_model.h"
#include "foundation/services/outside_services.h"
#include "foundation/startup/login_controller.h"

namespace crystalhold {
namespace {

constexpr float refreshSeconds = 60;
constexpr int none = -1;

AnalyticsService& Service() {
    return *OutsideServices::current().analytics;
}

void SetListProperty(std::string_view name, const std::vector<int>& numbers) {
    Service().SetUserProperty(name, fmt::format("[{}]", fmt::join(numbers, ",")));
}

void SendUserProperties(const UserPlayModel& user) {
    std::vector<int> towerIds;
    std::vector<int> towerLevels;
    // An empty slot still adds -1 to both lists, so that a position keeps meaning a slot: ids that
    // start with 7, empty, 4 are sent as 7,-1,4 and so on.
    for (int slot = 0; slot < CharacterModel::deckSize; ++slot) {
        const auto tower = user.character.GetTower(slot);
        towerIds.push_back(tower ? tower->towerId : none);
        towerLevels.push_back(tower ? tower->level : none);
    }
    const auto weapon = user.character.GetWeapon();
    const auto armor = user.character.GetBody();
    const int weaponId = weapon ? weapon->equipId : none;
    const int armorId = armor ? armor->equipId : none;

    Service().SetUserId(LoginController::instance().userUuid);
    SetListProperty("item", {user.energy, user.dia, user.gold, user.talentCoin, user.scroll});
    SetListProperty("tower_index", towerIds);
    SetListProperty("tower_level", towerLevels);
    SetListProperty("equip_index", {weaponId, armorId});
    SetListProperty("equip_level", {weapon ? weapon->level : none, armor ? armor->level : none});
    SetListProperty("user_info", {user.level, user.stageProgress, user.waveProgress, weaponId, armorId});
    Service().SetUserProperty("start_client_version", user.startClientVersion);
}

/// Answers whether the service is available, and has then brought the properties up to date.
Task<bool> InitAnalytics() {
    if (!co_await Service().CheckAndFixDependencies()) co_return false;
    // Until the record is loaded the properties are skipped, but the answer is still true, so
    // early events go out without them.
    if (UserPlayModel::main().isLoaded) SendUserProperties(UserPlayModel::main());
    co_return true;
}

/// The checks are not awaited, so that a slow one does not stretch the minute.
Task<> UpdateProperty(Component* owner) {
    while (true) {
        owner->StartRoutine(InitAnalytics());
        co_await RealDelay(refreshSeconds);
    }
}

// Takes its arguments by value, because the routine is suspended during the check while the caller
// has returned; references could dangle by then.
Task<> Send(std::string name, std::vector<AnalyticsParameter> parameters) {
    if (co_await InitAnalytics()) Service().LogEvent(name, parameters);
}

}  // namespace

AnalyticsManager* AnalyticsManager::Instance() {
    return Live<AnalyticsManager>::Get();
}

void AnalyticsManager::LogEvent(LogEventName logEventName, std::vector<AnalyticsParameter> parameters) {
    // Indexed by the enum's value, so the order must match LogEventName: ad_watch is 2 and picks
    // the third name. A member added at the end there without a name here makes at() throw.
    constexpr std::array names{"equip_summon", "tower_summon",   "ad_watch",
                               "ingame_start", "ingame_upgrade", "ingame_end"};
    LogEvent(names.at(static_cast<std::size_t>(logEventName)), std::move(parameters));
}

void AnalyticsManager::LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) {
    if (AnalyticsManager* manager = Instance()) manager->StartRoutine(Send(std::move(name), std::move(parameters)));
}

void AnalyticsManager::LogEvent(std::string name, std::string parameterName,
                                decltype(AnalyticsParameter::value) value) {
    LogEvent(std::move(name), {{std::move(parameterName), std::move(value)}});
}

void AnalyticsManager::Awake() {
    Live<AnalyticsManager>::ClaimForRun(*this);
}

void AnalyticsManager::Start() {
    StartRoutine(UpdateProperty(this));
}

}  // namespace crystalhold
