/*
 * Passes the controls on to the live stage, and does nothing when there is none. Choosing a stage
 * is the exception: the choice is kept apart from any StageManager, so it can be made before the
 * battle scene loads.
 */
#include "battle/stage/stage_controls.h"

#include "battle/screen/battle_ui_root.h"
#include "battle/stage/stage_manager.h"
#include "battle/stage/upgrade_selector.h"

namespace crystalhold {

void StageControls::SelectStage(int stageId) {
    StageManager::SetSelectedStageId(stageId);
}

void StageControls::ClearStage() {
    if (StageManager* stage = StageManager::instance()) stage->ClearStage();
}

void StageControls::OpenUpgrade() {
    if (StageManager* stage = StageManager::instance()) stage->StartUpgrade(1);
}

void StageControls::ChangeUpgrade() {
    const StageManager* stage = StageManager::instance();
    if (stage == nullptr || !stage->ui->levelUpUI().isOpened()) return;
    // Opening again replaces the offered choices, while the count of owed choices and the held
    // time stay as they are.
    stage->ui->levelUpUI().Open(UpgradeSelector::GetRandomUpgrade(stage->player()));
}

}  // namespace crystalhold
