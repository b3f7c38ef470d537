/*
 * Turns changes of the loadout into requests: a lambda calls CharacterService with the record that
 * Request passes in, and a second function announces the outcome. Items and deck differ in the
 * event they raise, so a new request has to be paired with the right one.
 */
#include "progression/controllers/character_controller.h"

#include "foundation/helpers/event_notification.h"
#include "progression/services/character_service.h"

namespace crystalhold {
namespace {

void AnnounceItems(const ResponseBase& res) {
    if (res.state) EventNotification::NotifyEquipChanged();
}

void AnnounceDeck(const ResponseBase& res) {
    if (res.state) EventNotification::NotifyTowerChanged();
}

}  // namespace

Task<> CharacterController::EquipItem(int instanceId) {
    // The id is captured by value, because the task can outlive this call and its parameters.
    return Request([=](UserPlayModel& user) { return CharacterService::EquipItem(user, instanceId); }, AnnounceItems);
}

Task<> CharacterController::UnequipItem(int instanceId) {
    return Request([=](UserPlayModel& user) { return CharacterService::UnequipItem(user, instanceId); }, AnnounceItems);
}

Task<> CharacterController::EquipTower(int towerId) {
    return Request([=](UserPlayModel& user) { return CharacterService::EquipTower(user, towerId); }, AnnounceDeck);
}

Task<> CharacterController::UnequipTower(int towerId) {
    return Request([=](UserPlayModel& user) { return CharacterService::UnequipTower(user, towerId); }, AnnounceDeck);
}

Task<> CharacterController::SwapTower(int towerId, int index) {
    return Request([=](UserPlayModel& user) { return CharacterService::SwapTower(user, towerId, index); },
                   AnnounceDeck);
}

}  // namespace crystalhold
