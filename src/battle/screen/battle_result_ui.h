#pragma once

#include <vector>

#include "engine/core/component.h"
#include "foundation/record/reward.h"

namespace crystalhold {

class StageManager;

/// The end of a stage: its outcome, the rewards that it has granted, and the ways back to the lobby.
class BattleResultUI final : public Component {
public:
    void Initialize(StageManager& stageMgr);

    /// `wave` counts from 1.
    void OpenVictory(int wave, const std::vector<Reward>& gained, const std::vector<Reward>& levelUpRewards);
    void OpenDefeated(int wave, const std::vector<Reward>& gained, const std::vector<Reward>& levelUpRewards);
};

}  // namespace crystalhold
