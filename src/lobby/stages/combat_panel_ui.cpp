/*
 * Lets the player browse the stages and start the one shown. OnActivate picks the furthest
 * playable stage, and the arrows move from there; each change goes through ShowStage, which
 * redraws the panel. GameStart checks the loadout, and StartStage then waits for the controller's
 * consent before it loads the battle.
 */
#include "lobby/stages/combat_panel_ui.h"

#include <algorithm>

#include "battle/stage/stage_manager.h"
#include "engine/core/log.h"
#include "engine/text/format.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localisation/localize_data_manager.h"
#include "foundation/record/user_play_model.h"
#include "foundation/startup/game_manager.h"
#include "foundation/tables/static_data_manager.h"
#include "lobby/options/option_ui.h"
#include "lobby/stages/wave_bonus.h"
#include "progression/controllers/stage_controller.h"
#include "progression/pipeline/messages.h"

namespace crystalhold {
namespace {

/// The names start over after this many stages.
constexpr int stageNameCount = 30;

}  // namespace

void CombatPanelUI::OnActivate() {
    // Progress can point past the last stage: with a progress of 12 and a last stage of 9, the
    // panel opens on 9.
    _maxStage = std::min(UserPlayModel::main().stageProgress, StaticDataManager::instance().GetMaxStage());
    ShowStage(_maxStage);
}

void CombatPanelUI::UpdateUI() const {
    const StaticDataManager& tables = StaticDataManager::instance();
    const StageStaticData* stage = tables.GetStageData(_currentStage);
    // Stages count from 0. Stage 31 uses the name outgame_stage_001, since 31 % 30 = 1, but is
    // shown with the number 32.
    const std::string name =
        LocalizeDataManager::GetLocalizeString(Format("outgame_stage_{0:D3}", _currentStage % stageNameCount));
    mapNameText->SetText(Format("{0}. " + name, _currentStage + 1));
    costText->SetText(stage != nullptr ? ToText(stage->cost) : "");
    waveBonus->Init(_currentStage);

    const bool locked = _currentStage > _maxStage;
    mapImg->sprite = AssetLoader::LoadMapImage(_currentStage);
    mapImg->color = locked ? colors::black : colors::white;
    startButton->SetActive(!locked);
    alertObj->SetActive(locked);
    lockObj->SetActive(locked);
    leftButton->SetActive(_currentStage != 0);
    rightButton->SetActive(_currentStage != tables.GetMaxStage());
}

void CombatPanelUI::OnClickLeft() {
    if (_currentStage <= 0) return;
    ShowStage(_currentStage - 1);
    AudioManager::Play(AudioManager::Clcik2);
}

void CombatPanelUI::OnClickRight() {
    // A stage without data ends the list, so this also holds when the button is tapped at the last
    // stage.
    if (StaticDataManager::instance().GetStageData(_currentStage + 1) == nullptr) return;
    ShowStage(_currentStage + 1);
    AudioManager::Play(AudioManager::Clcik2);
}

void CombatPanelUI::OnClickOption() {
    OptionUI::Instance()->Open();
    AudioManager::Play(AudioManager::Clcik2);
}

void CombatPanelUI::GameStart() {
    // Ignores further taps while a start is under way, so one stage is not requested twice.
    if (_starting || GameManager::isBlockOpened()) return;

    const CharacterModel& loadout = UserPlayModel::main().character;
    if (loadout.towers.size() != CharacterModel::deckSize) {
        ShowMessage("outgame_not_enough_tower");
    } else if (loadout.GetWeapon() == nullptr) {
        ShowMessage("outgame_no_weapon");
    } else {
        AudioManager::Play(AudioManager::Clcik2);
        StartTask(StartStage(_currentStage));
    }
}

void CombatPanelUI::ShowStage(int stage) {
    _currentStage = stage;
    // The open bubble belongs to a chest of the stage being left.
    waveBonus->CloseRewardInfo();
    UpdateUI();
}

Task<> CombatPanelUI::StartStage(int stage) {
    _starting = true;
    try {
        // The stage was passed by value, so browsing on during the wait does not change which one
        // starts.
        if (co_await StageController::StartStage(stage)) {
            StageManager::SetSelectedStageId(stage);
            GameManager::LoadBattleScene();
        }
    } catch (...) {
        // Catching here lets the flag below be cleared after a failure too; otherwise the start
        // button would stay dead.
        Log::Unobserved(std::current_exception());
    }
    _starting = false;
}

}  // namespace crystalhold
