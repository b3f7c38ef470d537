#pragma once

#include <vector>

#include "lobby/stages/wave_bonus_slot.h"

namespace crystalhold {

class SlotUI;

/// The chests of the stage that is shown, each of which can be claimed once after its wave has been reached.
class WaveBonus : public Component {
public:
    static constexpr int wavesPerChest = 10;

    std::vector<WaveBonusSlot*> bounsList;
    GameObject* blockObj = nullptr;       ///< Catches the tap that closes the box.
    GameObject* rewardInfoObj = nullptr;  ///< The box that tells what a chest holds.
    std::vector<SlotUI*> rewardSlotList;

    /// Shown while an earlier stage has a chest to claim, as it has after every first win.
    GameObject* earlierChestObj = nullptr;

    void Init(int stageId);

    /// Claims the chest if it can be claimed, and otherwise shows what it holds.
    void OnClickReward(int index);
    void CloseRewardInfo() const { ShowRewardInfo(false); }

private:
    void Start() override { CloseRewardInfo(); }

    void ShowRewardInfo(bool shown) const;
    Task<> GainStageWaveReward(int stageId, int index);

    int _stageId = 0;
};

}  // namespace crystalhold
