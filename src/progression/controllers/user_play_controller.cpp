/*
 * Loads the player and wraps the user service's calls in queued requests. Loading takes its place
 * in the queue by hand, because it installs the client copy itself instead of applying a response.
 * The others let the service work on the server copy, and their finish steps raise events once the
 * client copy is up to date. Methods that return no task detach theirs.
 */
#include "progression/controllers/user_play_controller.h"

#include "foundation/helpers/event_notification.h"
#include "foundation/tables/static_data_manager.h"
#include "progression/services/user_play_service.h"

namespace crystalhold {
namespace {

/// The one request that has no server copy to work on and no response to apply.
Task<> LoadPlayer() {
    // Held until the load is over, so that requests made meanwhile wait for the new record. When
    // it goes and nobody else waits, the record is saved.
    const ControllerBase::Transaction transaction = co_await ControllerBase::Start();
    co_await StaticDataManager::instance().WaitForInit();
    co_await NextFrame();

    UserPlayModel::SetUserPlayData(UserPlayService::GetUserPlayData());
    UserPlayModel& user = UserPlayModel::main();
    user.viewExp = static_cast<float>(user.exp);
    user.viewLevel = user.level;
    EventNotification::NotifyUserLoadComplete();
}

void AnnounceProperties(const ResponseBase&) {
    EventNotification::NotifyPropertyChanged();
}

}  // namespace

Task<> UserPlayController::LoadPlayData(int /*userId*/) {
    // Shielded as `Request` does it, so that the load runs on when the caller drops its task.
    return LoadPlayer().Shielded();
}

Task<> UserPlayController::GainPropertyAsync(PropertyType property, int index, int value) {
    const auto serve = [=](UserPlayModel& user) { return UserPlayService::GainProperty(user, property, index, value); };
    const auto finish = [property](const ResponseBase&) {
        EventNotification::NotifyPropertyChanged();
        if (property == PropertyType::AD) EventNotification::NotifyDailyStoreChanged();
    };
    return Request(serve, finish);
}

void UserPlayController::GainProperty(PropertyType property, int index, int value) {
    Detach(GainPropertyAsync(property, index, value));
}

Task<> UserPlayController::UpdateStamina() {
    return Request(UserPlayService::UpdateStamina, AnnounceProperties);
}

void UserPlayController::BuyStamina(PropertyType costType) {
    const auto finish = [](const ResponseBase& res) {
        // A response without rewards, as `Failure` builds it, drops nothing, so the state needs no
        // check.
        DropRewards(res);
        EventNotification::NotifyPropertyChanged();
    };
    Detach(Request([=](UserPlayModel& user) { return UserPlayService::BuyEnergy(user, costType); }, finish));
}

Task<> UserPlayController::UpdateDailyStore() {
    return Request(UserPlayService::UpdateDailyStore, AnnounceProperties);
}

void UserPlayController::RefreshDailyStore() {
    // Has to come before `Request`, which joins the queue at once and would itself make this true.
    if (IsProcessing()) return;
    const auto finish = [](const ResponseBase&) { EventNotification::NotifyDailyStoreChanged(); };
    Detach(Request(UserPlayService::RefreshDailyStore, finish));
}

void UserPlayController::BuyDailyItem(int index) {
    const auto finish = [](const ResponseBase& res) {
        DropRewards(res);
        EventNotification::NotifyPropertyChanged();
        EventNotification::NotifyDailyStoreChanged();
    };
    Detach(Request([=](UserPlayModel& user) { return UserPlayService::BuyDailyItem(user, index); }, finish));
}

}  // namespace crystalhold
