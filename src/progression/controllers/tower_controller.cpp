/*
 * Turns each tower action into a queued request, made of a call to the tower service on the server
 * copy and a finish step that runs once the client copy has been updated. Summoning and levelling
 * share one announcement, which is made only for a success. The two debug grants are detached and
 * have no finish step of their own.
 */
#include "progression/controllers/tower_controller.h"

#include "engine/text/format.h"
#include "foundation/helpers/event_notification.h"
#include "foundation/services/analytics/analytics_manager.h"
#include "progression/services/tower_service.h"

namespace crystalhold {
namespace {

void Announce(const ResponseBase& res) {
    if (!res.state) return;
    EventNotification::NotifyTowerChanged();
    EventNotification::NotifyPropertyChanged();
}

}  // namespace

Task<std::vector<Reward>> TowerController::GachaTower(int num) {
    const auto finish = [num](const TowerService::GachaResponse& res) {
        Announce(res);
        // Logged only for a summon that succeeded; a `num` of 10 is logged as the type `dia_10`.
        if (res.state) AnalyticsManager::LogEvent(LogEventName::tower_summon, {{"type", Format("dia_{0}", num)}});
        return res.gainedTowers;
    };
    return Request([=](UserPlayModel& user) { return TowerService::GachaTower(user, num); }, finish);
}

Task<> TowerController::LevelUpTower(int towerId) {
    return Request([=](UserPlayModel& user) { return TowerService::LevelUpTower(user, towerId); }, Announce);
}

Task<> TowerController::LevelUpMaxTower(int towerId) {
    return Request([=](UserPlayModel& user) { return TowerService::LevelUpMaxTower(user, towerId); }, Announce);
}

void TowerController::GainAllTower() {
    Detach(Request(TowerService::OpenAllTower));
}

void TowerController::UpgradeAllTower() {
    Detach(Request(TowerService::UpgradeAllTowers));
}

}  // namespace crystalhold
