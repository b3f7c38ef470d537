#pragma once

#include "foundation/links/lobby_reactions.h"

namespace crystalhold {

/// Passes what the requests and the game's flow ask of the lobby on to its scene, when that is up.
class LobbyLink : public LobbyReactions {
public:
    bool canDropRewards() const override;
    void DropReward(const Reward& reward) override;
    void OpenEnergyPopup() override;
    void CloseTalentPopup() override;
};

}  // namespace crystalhold
