#include "lobby/lobby_link.h"

#include "lobby/fly_in/reward_object_manager.h"

namespace crystalhold {

bool LobbyLink::canDropRewards() const {
    return RewardObjectManager::Instance() != nullptr;
}

void LobbyLink::DropReward(const Reward& reward) {
    if (RewardObjectManager* flyIn = RewardObjectManager::Instance()) flyIn->DropReward(reward);
}

}  // namespace crystalhold
