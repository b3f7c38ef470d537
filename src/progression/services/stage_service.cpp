/*
 * Runs a stage from its entry to its payout and hands out the wave chests. `StartStage` takes the
 * energy and notes the stage in the local server's run data, and `EndStage` clears that note.
 * Ending a battle credits experience first, then the rewards for the win or loss, and then the
 * progress. What is granted goes through `UserPlayService::AddProperty`, which gets the same
 * update object that the answer carries.
 */
#include "progression/services/stage_service.h"

#include <algorithm>
#include <span>

#include "engine/math/scalar.h"
#include "foundation/helpers/random_util.h"
#include "foundation/links/lobby_reactions.h"
#include "foundation/record/time_model.h"
#include "foundation/tables/static_data_manager.h"
#include "progression/save/local_dummy_server.h"
#include "progression/services/user_play_service.h"

namespace crystalhold {
namespace {

constexpr int expPerWave = 10;

// Gold for each wave, multiplied by the stage's number.
constexpr int winGoldPerWave = 5;
constexpr float lossGoldPerWave = 2.5f;

constexpr int fewestWinScrolls = 3;
constexpr int mostWinScrolls = 4;
constexpr int lossScrolls = 1;

ResponseBase Refusal(std::string_view stateMsg = {}) {
    return {.stateCode = -1, .stateMsg = std::string(stateMsg)};
}

void Grant(UserPlayModel& user, std::span<const Reward> rewards, ResponseUpdateData& updated) {
    for (const Reward& reward : rewards) UserPlayService::AddProperty(user, reward, updated);
}

/// Adds the experience, completes every level that it reaches and answers what those paid.
std::vector<Reward> GainAccountExp(UserPlayModel& user, int gain, ResponseUpdateData& updated) {
    const StaticDataManager& tables = StaticDataManager::instance();
    std::vector<Reward> paid;

    user.exp = SaturatingAdd(user.exp, gain);
    // One gain can complete several levels. If the next two rows ask for 20 and 25, 50 experience
    // completes both and leaves 5. Without a row for the level the loop ends, and the experience
    // just stays on the record.
    while (const LevelStaticData* row = tables.GetLevelData(user.level)) {
        if (user.exp < row->exp) break;
        user.level = SaturatingAdd(user.level, 1);
        user.exp = SaturatingSubtract(user.exp, row->exp);

        // The row was read before the level went up, so this pays for the level just completed.
        const std::span<const Reward> rewards = tables.GetRewardDataList(row->reward);
        Grant(user, rewards, updated);
        paid.insert(paid.end(), rewards.begin(), rewards.end());
    }
    // Reported once after the loop, with the final values, even if no level was completed.
    updated.userInfo.push_back({UserModelField::exp, user.exp});
    updated.userInfo.push_back({UserModelField::level, user.level});
    return paid;
}

std::vector<Reward> WinRewards(const UserPlayModel& user, int stageId, int gainedGold, int wave) {
    // Stage and wave both count from 0, hence the added ones. Stage 2 pays 3 * 5 = 15 gold a wave,
    // so ending at wave 9 gives 10 * 15 = 150. With 50 gold gained in battle the total is 200, and
    // a talent bonus of 0.5 makes it 300.
    const int goldPerWave = SaturatingMultiply(SaturatingAdd(stageId, 1), winGoldPerWave);
    const float stageGold = static_cast<float>(SaturatingAdd(wave, 1)) * static_cast<float>(goldPerWave);
    const int total = SaturatingAdd(gainedGold, SaturateToInt(stageGold));
    const float bonus = user.talentStat().GetSpecialTalentValue(TalentOption::StageRewardUp);

    std::vector<Reward> rewards;
    if (total >= 1) rewards.emplace_back(PropertyType::Gold, SaturateToInt((1 + bonus) * static_cast<float>(total)));
    // The upper bound is exclusive, so a win pays 3 or 4 scrolls.
    rewards.emplace_back(PropertyType::Scroll, RandomUtil::Range(fewestWinScrolls, mostWinScrolls + 1));
    return rewards;
}

std::vector<Reward> LossRewards(int stageId, int gainedGold, int wave) {
    // The wave is not raised by one here, so the wave that was lost pays nothing. Losing stage 2
    // at wave 4 gives 3 * 2.5 * 4 = 30 gold. At wave 0, with no gold gained in battle, the reward
    // is just the scroll. No talent bonus applies.
    const float stageGold = static_cast<float>(SaturatingAdd(stageId, 1)) * lossGoldPerWave * static_cast<float>(wave);
    const int total = SaturatingAdd(gainedGold, SaturateToInt(stageGold));

    std::vector<Reward> rewards;
    if (total >= 1) rewards.emplace_back(PropertyType::Gold, total);
    rewards.emplace_back(PropertyType::Scroll, lossScrolls);
    return rewards;
}

void RecordWin(UserPlayModel& user, int stageId, ResponseUpdateData& updated) {
    // Winning the furthest open stage opens the next one, whose best wave starts at 0. Replaying
    // an earlier stage leaves the progress alone.
    if (user.stageProgress == stageId) {
        updated.Add(user, UserModelField::stageProgress, 1);
        updated.Set(user, UserModelField::waveProgress, 0);
    }
    // This comes after the rewards were granted, so any energy among them counts here.
    if (user.energy >= user.maxEnergy()) {
        user.energyLastRecoverAt = TimeModel::GetTime();
        updated.energyLastRecoverAt = user.energyLastRecoverAt.ToSortable();
    }
}

}  // namespace

ResponseBase StageService::StartStage(UserPlayModel& user, int stageId) {
    const StageStaticData* stage = StaticDataManager::instance().GetStageData(stageId);
    // A stage equal to the progress is the furthest that may be entered.
    if (stageId > user.stageProgress || stage == nullptr) return Refusal();
    if (user.energy < stage->cost) {
        LobbyReactions::instance().OpenEnergyPopup();
        return Refusal(NotEnoughStamina);
    }

    // Noted after the last test, so a refused start leaves the earlier value in place.
    LocalDummyServer::inner().currentStage = stageId;
    ResponseUpdateData updated;
    UserPlayService::UseEnergy(user, stage->cost, updated);
    return ResponseBase::Success(std::move(updated));
}

StageService::EndStageResponse StageService::EndStage(UserPlayModel& user, int stageId, int gainedGold, int wave,
                                                      bool win) {
    if (StaticDataManager::instance().GetStageData(stageId) == nullptr) return {Refusal()};
    LocalDummyServer::inner().currentStage = -1;

    ResponseUpdateData updated;
    // Experience is the same for a win and a loss: reaching wave 4 gives 5 * 10 = 50.
    const int gainedExp = SaturatingMultiply(SaturatingAdd(wave, 1), expPerWave);
    std::vector<Reward> levelUpRewards = GainAccountExp(user, gainedExp, updated);

    std::vector<Reward> rewards =
        win ? WinRewards(user, stageId, gainedGold, wave) : LossRewards(stageId, gainedGold, wave);
    Grant(user, rewards, updated);

    if (win) {
        RecordWin(user, stageId, updated);
    } else if (user.stageProgress == stageId && user.waveProgress < wave) {
        updated.Set(user, UserModelField::waveProgress, wave);
    }

    // Added after `Grant`, because `GainAccountExp` has credited this experience already and
    // granting it would count it twice.
    if (gainedExp > 0) rewards.emplace_back(PropertyType::Exp, gainedExp);
    return {ResponseBase::Success(std::move(updated), std::move(rewards)), std::move(levelUpRewards)};
}

ResponseBase StageService::GainStageWaveReward(UserPlayModel& user, int stageId, int index) {
    const StaticDataManager& tables = StaticDataManager::instance();
    const StageStaticData* stage = tables.GetStageData(stageId);
    if (stage == nullptr || index < 0 || index >= std::ssize(stage->attainRewards())) return ResponseBase::Failure();

    const int rewardId = stage->attainRewards()[index];
    const std::span<const Reward> rewards = tables.GetRewardDataList(rewardId);
    // An id without any rewards is refused too, so it is not recorded as claimed.
    if (rewards.empty() || std::ranges::count(user.gainedStageRewards, rewardId) > 0) return ResponseBase::Failure();

    ResponseUpdateData updated;
    Grant(user, rewards, updated);
    user.gainedStageRewards.push_back(rewardId);
    updated.gainedStageRewards = user.gainedStageRewards;
    return ResponseBase::Success(std::move(updated), {rewards.begin(), rewards.end()});
}

void StageService::OpenAllStage() {
    if (UserPlayModel* user = LocalDummyServer::data()) {
        // Both copies get the same value, and nothing happens while there is no server copy.
        user->stageProgress = UserPlayModel::main().stageProgress = StaticDataManager::instance().GetMaxStage();
    }
}

}  // namespace crystalhold
