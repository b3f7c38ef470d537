/*
 * Turns experience into levels and levels into choices. Gained levels add to a count of owed
 * choices, which are offered one at a time while the time is held. SelectLevelUpItem applies the
 * pick, closes the panel and opens the next while any are owed. An upgrade is recorded on the
 * player first, and then the towers, the nexus or the character are told to take it up.
 */
#include "battle/model/battle_player.h"
#include "battle/screen/battle_ui_root.h"
#include "battle/stage/character_manager.h"
#include "battle/stage/stage_manager.h"
#include "battle/stage/tower_control_manager.h"
#include "battle/stage/tower_manager.h"
#include "battle/stage/upgrade_selector.h"
#include "engine/core/log.h"
#include "engine/core/wait.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/tables/static_data_manager.h"

namespace crystalhold {

// The delayed call comes back here with a delay of 0, so it waits just once. A single award can
// bring several levels, and each of them owes a choice.
void StageManager::AddExp(int exp, float delay) {
    if (delay > 0) {
        StartRoutine(IeAddExpDelay(exp, delay));
    } else if (const int levels = _player->AddExp(exp); levels > 0) {
        StartUpgrade(levels);
    }
}

Task<> StageManager::IeAddExpDelay(int exp, float delay) {
    co_await Delay(delay);
    AddExp(exp);
}

// Adds to the debt instead of replacing it. If one choice is open and two levels arrive, the count
// goes from 1 to 3. The open panel stays, and the other two follow as choices are made.
void StageManager::StartUpgrade(int count) {
    _remainUpgradeCount += count;
    if (_remainUpgradeCount > 0) OpenUpgradeUI();
}

void StageManager::OpenUpgradeUI() {
    if (!isPlaying() || ui->levelUpUI().isOpened()) return;
    // Must come before PauseTime below: ending the preview resumes the time and would otherwise
    // release the hold of the choice.
    if (_preview.previewOn) EndPreviewTower();

    const std::vector<BattleUpgrade> choices = UpgradeSelector::GetRandomUpgrade(*_player);
    // With nothing to offer, this returns before the panel opens and the time is held, so the
    // battle goes on.
    if (choices.empty()) return;

    towerControllMgr->CancelTowerTouch();
    ui->levelUpUI().Open(choices);
    AudioManager::Play(AudioManager::Upgrade_Get);
    PauseTime();
}

void StageManager::SelectLevelUpItem(const BattleUpgrade* selected) {
    if (!ui->levelUpUI().isOpened()) return;
    ResumeTime();

    // A null selection counts as applied, so declining still uses up one owed choice.
    const bool applied = selected == nullptr || ApplyUpgrade(*selected);
    ui->levelUpUI().Close();
    if (!applied) return;

    towerMgr->OnTowerUpgrade();
    // The panel is already closed at this point, which matters because OpenUpgradeUI does nothing
    // while it is open. It also holds the time again after the release above.
    if (--_remainUpgradeCount > 0) OpenUpgradeUI();
}

// The upgrade is recorded before anything is told of it, so the refreshes that follow work from a
// player that has it. Kinds without a branch here need no further step.
bool StageManager::ApplyUpgrade(const BattleUpgrade& upgrade) {
    _player->AddUpgrade(upgrade);

    const UpgradeStaticData& row = *upgrade.data;
    if (row.upgradeType == UpgradeType::Tower) return ApplyTowerUpgrade(upgrade);
    if (row.upgradeType == UpgradeType::Nexus && row.ability == UpgradeAbilityType::NexusHp) {
        OnChangeNexusMaxHp();
    } else if (row.upgradeType == UpgradeType::Character && row.ability == UpgradeAbilityType::CharcterHp) {
        OnChangeCharacterMaxHp();
    }
    return true;
}

bool StageManager::ApplyTowerUpgrade(const BattleUpgrade& upgrade) {
    const int towerId = upgrade.data->towerId;
    if (StaticDataManager::instance().GetTowerData(towerId) == nullptr) {
        Log::Error("Tower data Not found");
        return false;
    }

    if (upgrade.data->ability == UpgradeAbilityType::AddTower) {
        _player->AddTower(towerId);
        RefreshInventory();
        ui->inventoryUI().PlayGainTowerEffect(towerId);
        // The exchange clears the flag as it reads it, so the finger appears for the first tower
        // gained and not for later ones.
        if (std::exchange(_tutorialOn, false)) ui->inventoryUI().SetTutorial(true);
    } else {
        RefreshInventory();
        towerMgr->OnLevelUpTower(towerId);
    }
    AudioManager::Play(AudioManager::Upgreade_Effect);
    return true;
}

void StageManager::OnChangeCharacterMaxHp() const {
    characterMgr->OnChangeCharacterMaxHp();
}

void StageManager::OnChangeNexusMaxHp() const {
    characterMgr->OnChangeNexusMaxHp();
}

}  // namespace crystalhold
