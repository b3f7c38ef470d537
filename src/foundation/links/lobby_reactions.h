#pragma once

#include "foundation/links/link.h"

namespace crystalhold {

struct Reward;

/// What the lobby shows in answer to a request or to the end of a battle. Outside the lobby nothing happens.
class LobbyReactions : public Link<LobbyReactions> {
public:
    /// Whether the lobby's fly-in is there to take rewards.
    virtual bool canDropRewards() const { return false; }

    /// Plays the fly-in of a reward that has already been granted.
    virtual void DropReward(const Reward& /*reward*/) {}

    virtual void OpenEnergyPopup() {}
    virtual void CloseTalentPopup() {}
};

}  // namespace crystalhold
