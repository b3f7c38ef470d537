/*
 * Passes summons, level-ups and merges to EquipService through Request, and shapes the response
 * into what the caller awaits. Announce does its own test for success, so the finishing functions
 * may call it whatever the outcome.
 */
#include "progression/controllers/equip_controller.h"

#include "engine/text/format.h"
#include "foundation/helpers/event_notification.h"
#include "foundation/services/analytics/analytics_manager.h"
#include "progression/services/equip_service.h"

namespace crystalhold {
namespace {

void Announce(const ResponseBase& res) {
    if (!res.state) return;
    EventNotification::NotifyEquipChanged();
    EventNotification::NotifyPropertyChanged();
}

}  // namespace

Task<std::vector<std::shared_ptr<EquipModel>>> EquipController::GachaEquip(int num) {
    // The return type is spelled out because the empty braces of the failure path give the
    // compiler nothing to deduce it from.
    const auto finish = [num](const ResponseBase& res) -> std::vector<std::shared_ptr<EquipModel>> {
        if (!res.state) return {};
        Announce(res);
        // A summon of 10 is logged as "dia_10".
        AnalyticsManager::LogEvent(LogEventName::equip_summon, {{"type", Format("dia_{0}", num)}});
        return res.updated->equips;
    };
    return Request([=](UserPlayModel& user) { return EquipService::GachaEquip(user, num); }, finish);
}

Task<> EquipController::LevelUpEquip(int instanceId) {
    return Request([=](UserPlayModel& user) { return EquipService::LevelUpEquip(user, instanceId); }, Announce);
}

Task<> EquipController::LevelUpMaxEquip(int instanceId) {
    return Request([=](UserPlayModel& user) { return EquipService::LevelUpMaxEquip(user, instanceId); }, Announce);
}

Task<bool> EquipController::MergeEquip(int instanceId, std::vector<int> materialIds) {
    const auto finish = [](const ResponseBase& res) {
        Announce(res);
        return res.state;
    };
    // The lambda holds its own copy of the material list, so the ids last as long as the request
    // does.
    return Request([=](UserPlayModel& user) { return EquipService::GradeUpEquip(user, instanceId, materialIds); },
                   finish);
}

void EquipController::AddEquips() {
    // Nobody awaits a debug grant, so the request is detached to run by itself.
    Detach(Request([](UserPlayModel& user) { return EquipService::AddEquips(user, 0); }));
}

void EquipController::AddFullEquips() {
    Detach(Request([](UserPlayModel& user) { return EquipService::AddEquips(user, EquipModel::maxGrade); }));
}

}  // namespace crystalhold
