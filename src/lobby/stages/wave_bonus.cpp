#include "lobby/stages/wave_bonus.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "foundation/record/user_play_model.h"
#include "foundation/tables/static_data_manager.h"
#include "lobby/widgets/slot_ui.h"
#include "progression/controllers/stage_controller.h"

namespace crystalhold {

void WaveBonus::Init(int stageId) {
    _stageId = stageId;
    const std::vector<int> chests = rewardIds();
    for (int index = 0; index < std::ssize(bounsList); ++index) {
        WaveBonusSlot& slot = *bounsList[index];
        slot.object().SetActive(index < std::ssize(chests));
        if (index >= std::ssize(chests)) continue;
        slot.Init(index, StateOf(index, chests[index]));
        slot.SetClickEvent([this](int pressed) { OnClickReward(pressed); });
    }
}

void WaveBonus::OnClickReward(int index) {
    const std::vector<int> chests = rewardIds();
    if (index < 0 || index >= std::ssize(chests)) return;
    if (StateOf(index, chests[index]) == WaveBonusState::Clear) {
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

std::vector<int> WaveBonus::rewardIds() const {
    const StageStaticData* stage = StaticDataManager::instance().GetStageData(_stageId);
    return stage != nullptr ? stage->GetRewardList() : std::vector<int>();
}

WaveBonusState WaveBonus::StateOf(int index, int rewardId) const {
    const UserPlayModel& record = UserPlayModel::main();
    if (std::ranges::count(record.gainedStageRewards, rewardId) > 0) return WaveBonusState::Gained;
    const bool reached = _stageId < record.stageProgress ||
                         (_stageId == record.stageProgress && record.waveProgress >= wavesPerChest * (index + 1));
    return reached ? WaveBonusState::Clear : WaveBonusState::Closed;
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
