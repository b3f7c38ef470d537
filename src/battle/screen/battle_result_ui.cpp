/*
 * Shows how a stage ended and leads back to the lobby. Open clears the battle's other panels, then
 * stores and displays the rewards, which the return to the lobby passes on. An ad can grant them
 * again: its callback sets `_gainedReward` and starts DoubleRewards, which loads the lobby itself.
 * From then on BackToLobby does nothing, so that it cannot cut the granting short.
 */
#include "battle/screen/battle_result_ui.h"

#include "battle/screen/battle_ui_root.h"
#include "battle/screen/set_number_image.h"
#include "battle/stage/stage_manager.h"
#include "engine/core/log.h"
#include "engine/math/scalar.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/services/ads/ad_manager.h"
#include "foundation/startup/game_manager.h"
#include "progression/controllers/user_play_controller.h"

namespace crystalhold {

void ItemSlot::Init(const Reward& reward) const {
    if (icon != nullptr) icon->sprite = AssetLoader::LoadPropertyIcon(reward.type);
    if (countText != nullptr) countText->SetText(std::to_string(reward.amount));
}

void BattleResultUI::OpenVictory(int wave, const std::vector<Reward>& gained,
                                 const std::vector<Reward>& levelUpRewards) {
    Open(true, wave, gained, levelUpRewards);
}

void BattleResultUI::OpenDefeated(int wave, const std::vector<Reward>& gained,
                                  const std::vector<Reward>& levelUpRewards) {
    Open(false, wave, gained, levelUpRewards);
}

void BattleResultUI::Open(bool victory, int wave, const std::vector<Reward>& gained,
                          const std::vector<Reward>& levelUpRewards) {
    // The stage can end in the middle of a choice, the tutorial or a drag, which would show through the shade.
    _stageMgr->ui->levelUpUI().Close();
    _stageMgr->ui->inventoryUI().SetTutorial(false);
    _stageMgr->ui->controllerUI().DeactivateUI();

    object().SetActive(true);
    // A second opening keeps the hold it has. Nothing here resets it, so it lasts as long as this
    // component.
    if (!_toastHold) _toastHold.emplace();
    victoryImg->SetActive(victory);
    defeatImg->SetActive(!victory);
    _gainedReward = false;
    _levelUpRewards = levelUpRewards;
    SetRewards(gained);
    SetWaveNum(wave);
    if (setNumberImage != nullptr) setNumberImage->Init(wave);
}

void BattleResultUI::SetRewards(const std::vector<Reward>& gained) {
    rewards = gained;
    // Surplus slots are hidden. Rewards beyond the last slot are not shown but stay in `rewards`,
    // and so still reach the lobby.
    for (std::size_t i = 0; i < itemSlots.size(); ++i) {
        itemSlots[i]->object().SetActive(i < rewards.size());
        if (i < rewards.size()) itemSlots[i]->Init(rewards[i]);
    }
}

void BattleResultUI::SetWaveNum(int wave) const {
    // The list must be empty or hold at least two images, because `at(1)` throws on a single one.
    if (!levelNums.empty()) ShowTwoDigits(wave, numSprites, *levelNums.at(0), *levelNums.at(1));
    if (waveText != nullptr) waveText->SetText(std::to_string(wave));
}

void BattleResultUI::BackToLobby() const {
    if (!_gainedReward) GameManager::LoadMainScene(rewards, _levelUpRewards);
}

void BattleResultUI::BackToLobbyWithAD() const {
    Log::Info("BackToLobby");
    GameManager::LoadMainScene(rewards, _levelUpRewards);
}

void BattleResultUI::BackToLobbyWithAd() {
    // The screen may be gone by the time the ad ends, so the callback holds a handle and tests it.
    // The exchange sets the flag and returns its old value: the first call gets false and starts
    // the task, and a repeated one gets true and does nothing.
    const auto onWatched = [self = Handle<BattleResultUI>(this)] {
        if (self != nullptr && !std::exchange(self->_gainedReward, true)) self->StartTask(self->DoubleRewards());
    };
    AdManager::Instance()->ShowRewardedAd(onWatched, WatchAdsType::stage_reward_double);
}

Task<> BattleResultUI::DoubleRewards() {
    // Walks a copy, because the loop suspends at each grant and `rewards` could be replaced
    // meanwhile. The grants run one after another.
    for (const Reward& reward : std::vector(rewards)) {
        // Experience is not granted a second time.
        if (reward.type == PropertyType::Exp) continue;
        co_await UserPlayController::GainPropertyAsync(reward.type, reward.index, reward.amount);
    }
    // Makes the amounts handed to the lobby include the second grant: 40 becomes 80, and a sum too
    // large for the type stops at its limit instead of overflowing.
    for (Reward& reward : rewards) reward.amount = SaturatingAdd(reward.amount, reward.amount);
    GameManager::LoadMainScene(rewards, {});
}

}  // namespace crystalhold
