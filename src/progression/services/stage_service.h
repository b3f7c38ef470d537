#pragma once

#include <vector>

#include "progression/services/local_service_base.h"

namespace crystalhold {

/// The rules around a battle: what entering costs, what ending pays, and the wave chests.
class StageService : public LocalServiceBase {
public:
    struct EndStageResponse : ResponseBase {
        std::vector<Reward> levelUpRewards;  ///< Of the account levels that this battle completed.
    };

    /// Opens the energy popup when energy is what is missing.
    static ResponseBase StartStage(UserPlayModel& user, int stageId);

    /// `wave` counts from 0. The rewards end with the experience gained, which is only there to be shown.
    static EndStageResponse EndStage(UserPlayModel& user, int stageId, int gainedGold, int wave, bool win);

    /// Claims are kept by reward id. Whether the chest's wave was reached is for the caller to know.
    static ResponseBase GainStageWaveReward(UserPlayModel& user, int stageId, int index);

    /// Changes both copies directly.
    static void OpenAllStage();
};

}  // namespace crystalhold
