/*
 * Looks up the receiver anew on each call and does nothing when there is none, so requests may
 * arrive while the lobby is not up.
 */
#include "lobby/lobby_link.h"

#include "lobby/fly_in/reward_object_manager.h"
#include "lobby/store/energy/energy_purchase_canvas.h"
#include "lobby/talents/talent_info_popup.h"

namespace crystalhold {

// Where this answers false, DropReward does nothing.
bool LobbyLink::canDropRewards() const {
    return RewardObjectManager::Instance() != nullptr;
}

void LobbyLink::DropReward(const Reward& reward) {
    if (RewardObjectManager* flyIn = RewardObjectManager::Instance()) flyIn->DropReward(reward);
}

void LobbyLink::OpenEnergyPopup() {
    if (EnergyPurchaseCanvas* popup = EnergyPurchaseCanvas::Instance()) popup->Open();
}

void LobbyLink::CloseTalentPopup() {
    if (TalentInfoPopup* popup = TalentInfoPopup::instance()) popup->Close();
}

}  // namespace crystalhold
