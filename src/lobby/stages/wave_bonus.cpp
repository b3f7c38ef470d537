/*
 * Shows the chests of one stage, and on a tap either claims a chest or opens the box with its
 * contents. StateOf works out each state afresh from the player record, both for drawing and again
 * at the tap, so the stage id is all that is remembered here. A claim runs as a task and ends in a
 * new Init, which redraws the slots.
 */
#include "lobby/stages/wave_bonus.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "foundation/record/user_play_model.h"
#include "foundation/tables/static_data_manager.h"
#include "lobby/widgets/slot_ui.h"
#include "progression/controllers/stage_controller.h"

namespace crystalhold {
namespace {

/// One for each chest of the stage.
std::vector<int> RewardIds(int stageId) {
    const StageStaticData* stage = StaticDataManager::instance().GetStageData(stageId);
    return stage != nullptr ? stage->GetRewardList() : std::vector<int>();
}

WaveBonusState StateOf(int stageId, int index, int rewardId) {
    const UserPlayModel& user = UserPlayModel::main();
    // Gained is tested first, because a claimed chest has also been reached and would otherwise
    // count as Clear and be offered again.
    if (std::ranges::count(user.gainedStageRewards, rewardId) > 0) return WaveBonusState::Gained;

    // Chest 0 needs 10 waves and chest 2 needs 30, so 25 waves on the current stage reach chests 0
    // and 1. On an earlier stage all chests count as reached, whatever waveProgress says.
    const bool reached = stageId < user.stageProgress ||
                         (stageId == user.stageProgress && user.waveProgress >= WaveBonus::wavesPerChest * (index + 1));
    return reached ? WaveBonusState::Clear : WaveBonusState::Closed;
}

bool HasChestToClaimBefore(int stageId) {
    for (int earlier = 0; earlier < stageId; ++earlier) {
        for (int index = 0; const int rewardId : RewardIds(earlier)) {
            if (StateOf(earlier, index++, rewardId) == WaveBonusState::Clear) return true;
        }
    }
    return false;
}

}  // namespace

void WaveBonus::Init(int stageId) {
    _stageId = stageId;
    earlierChestObj->SetActive(HasChestToClaimBefore(stageId));

    const std::vector<int> chests = RewardIds(_stageId);
    for (int index = 0; index < std::ssize(bounsList); ++index) {
        WaveBonusSlot& slot = *bounsList[index];
        slot.object().SetActive(index < std::ssize(chests));
        // A stage with fewer chests than slots leaves the rest hidden; going on would read past
        // the end of `chests`.
        if (index >= std::ssize(chests)) continue;
        slot.Init(index, StateOf(_stageId, index, chests[index]));
        slot.SetClickEvent([this](int pressed) { OnClickReward(pressed); });
    }
}

void WaveBonus::OnClickReward(int index) {
    const std::vector<int> chests = RewardIds(_stageId);
    if (index < 0 || index >= std::ssize(chests)) return;
    if (StateOf(_stageId, index, chests[index]) == WaveBonusState::Clear) {
        StartTask(GainStageWaveReward(_stageId, index));
        return;
    }

    ShowRewardInfo(true);
    rewardInfoObj->transform().SetPosition(bounsList[index]->transform().position());
    const std::span<const Reward> rewards = StaticDataManager::instance().GetRewardDataList(chests[index]);
    for (std::size_t i = 0; i < rewardSlotList.size(); ++i) {
        rewardSlotList[i]->object().SetActive(false);
        if (i < rewards.size()) rewardSlotList[i]->Init(rewards[i]);
    }
}

void WaveBonus::ShowRewardInfo(bool shown) const {
    blockObj->SetActive(shown);
    rewardInfoObj->SetActive(shown);
}

Task<> WaveBonus::GainStageWaveReward(int stageId, int index) {
    co_await StageController::GainStageWaveReward(stageId, index);
    // The player may have paged on in the meantime.
    Init(_stageId);
}

}  // namespace crystalhold
