/*
 * Routes the requests of PlayerRequests to UserPlayController, through an adapter that
 * ConnectLinks installs.
 */
#include "app/links.h"

#include "foundation/links/player_requests.h"
#include "progression/controllers/user_play_controller.h"

namespace crystalhold {
namespace {

class QueuedPlayerRequests final : public PlayerRequests {
public:
    Task<> LoadPlayData(int userId) override { return UserPlayController::LoadPlayData(userId); }
    // The interface returns nothing here, so the task is detached and the caller can't wait for
    // it, unlike LoadPlayData.
    void UpdateStamina() override { Detach(UserPlayController::UpdateStamina()); }

    void GainProperty(PropertyType property, int index, int value) override {
        UserPlayController::GainProperty(property, index, value);
    }
};

}  // namespace

void ConnectLinks() {
    PlayerRequests::Connect(std::make_unique<QueuedPlayerRequests>());
}

}  // namespace crystalhold
