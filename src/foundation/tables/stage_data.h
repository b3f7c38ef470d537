#pragma once

#include <array>
#include <vector>

namespace crystalhold {

/// A row of the table "Stage".
struct StageStaticData {
    int keyIndex = 0;
    int cost = 0;   ///< Energy.
    int score = 0;  ///< The first wave's spawn budget for each second.
    float hpBuff = 1;
    float atkBuff = 1;

    // The reward ids of the wave chests; -1 for none.
    int attainReward1 = -1;
    int attainReward2 = -1;
    int attainReward3 = -1;
    int attainReward4 = -1;
    int attainReward5 = -1;

    /// By chest, gaps included.
    std::array<int, 5> attainRewards() const {
        return {attainReward1, attainReward2, attainReward3, attainReward4, attainReward5};
    }

    /// The reward ids of the chests that exist.
    std::vector<int> GetRewardList() const {
        std::vector<int> rewardIds;
        for (const int rewardId : attainRewards()) {
            if (rewardId >= 0) rewardIds.push_back(rewardId);
        }
        return rewardIds;
    }
};

/// A row of the table "Wave".
struct WaveStaticData {
    int keyIndex = 0;
    int stageId = 0;
    int waveOrder = 0;  ///< From 0.

    // The kinds that spawn; -1 for none.
    int monster1Id = -1;
    int monster2Id = -1;
    int monster3Id = -1;

    // The bosses of the wave's middle and end, and how many of each. An id that is not above 0 means none.
    int midBoss = -1;
    int midNum = 0;
    int lastBoss = -1;
    int lastNum = 0;

    // No rule reads these.
    int waveTime = 0;
    int scorePerSec = 20;
    float hpBuff = 1;
    float spdBuff = 1;
    int midFormation = 0;
    int lastFormation = 0;
};

}  // namespace crystalhold
