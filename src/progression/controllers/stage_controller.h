#pragma once

#include <vector>

#include "progression/pipeline/controller_base.h"

namespace crystalhold {

/// The requests around a battle. The game's block flag is up while a start or an end is being answered.
class StageController : public ControllerBase {
public:
    /// The rewards are granted already, and are for the caller to show.
    struct EndStageResult {
        bool state = false;
        std::vector<Reward> rewards;
        std::vector<Reward> levelUpRewards;
    };

    /// Answers whether the stage was paid for and may be loaded.
    static Task<bool> StartStage(int stageId);

    /// `gainedGold` was picked up in the battle, `wave` counts from 0, and `level` is the battle's, not the account's.
    static Task<EndStageResult> EndStage(int stageId, int gainedGold, int wave, int level, bool clear);

    /// Claims the chest `index`, from 0 to 4, and plays its rewards' fly-in.
    static Task<> GainStageWaveReward(int stageId, int index);

    /// A debug action that bypasses the queue: both copies change at once, and the next request saves them.
    static void OpenAllStage();
};

}  // namespace crystalhold
