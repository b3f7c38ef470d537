/*
 * Places towers, either through a preview or directly. A preview begins with a new tower or a
 * placed one, holds the time and hides the inventory, and TowerControlManager then updates its
 * cell as the pointer moves. BuildPreviewTower reads that cell and takes the moving or the
 * building path, depending on whether a target tower is set. Both paths return to normal play
 * through EndPreviewTower, which also releases the time.
 */
#include "battle/map/map_manager.h"
#include "battle/model/battle_player.h"
#include "battle/screen/battle_ui_root.h"
#include "battle/stage/stage_manager.h"
#include "battle/stage/tower_control_manager.h"
#include "battle/stage/tower_manager.h"
#include "battle/towers/tower.h"
#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/record/tower_model.h"

namespace crystalhold {

// A new tower has no target, which is how BuildPreviewTower later tells building from moving. The
// cell {0, 0} is a starting value until the pointer moves the preview.
void StageManager::StartPreviewTower(const BattleTowerItem& item) {
    const auto towerModel = _player->GetTowerModel(item.towerId);
    if (towerModel == nullptr) {
        Log::Error("tower not found");
        return;
    }
    BeginPreview({.previewOn = true, .targetTower = nullptr, .towerModel = towerModel, .previewPos = {0, 0}});
}

void StageManager::StartPreviewTower(Tower& tower) {
    BeginPreview({.previewOn = true,
                  .targetTower = &tower,
                  .towerModel = tower.battleTowerModel().towerModel,
                  .previewPos = tower.cellPos()});
}

void StageManager::BeginPreview(BattleTowerPreview preview) {
    // A press can outlast the moment in which a choice opens or the stage ends. Its preview would run behind the panel,
    // and start the time there.
    if (!isPlaying() || ui->levelUpUI().isOpened()) return;

    _preview = std::move(preview);
    PauseTime();
    ui->inventoryUI().object().SetActive(false);
    towerControllMgr->OnStartPreview(_preview);
    ui->controllerUI().DeactivateUI();
}

// Clears the preview state first, so the next Update goes back to checking for long presses. It
// also releases the time, so a caller that wants the time held must call PauseTime after it.
void StageManager::EndPreviewTower() {
    _preview = {};
    ui->inventoryUI().object().SetActive(true);
    towerControllMgr->OnEndPreview();
    ui->controllerUI().ActivateUI();
    ResumeTime();
}

bool StageManager::BuildPreviewTower() {
    if (!_preview.previewOn || _preview.data() == nullptr) return false;
    return _preview.targetTower != nullptr ? FinishMoving(*_preview.targetTower)
                                           : FinishBuilding(_preview.towerModel->towerId);
}

// The refresh runs whether or not the tower fits, because a failed move takes the tower off the
// map and so changes the tiles and the inventory as well.
bool StageManager::FinishMoving(Tower& tower) {
    const bool moved = towerMgr->MoveTower(tower, _preview.previewPos);
    if (!moved) towerMgr->RemoveTower(tower);
    RefreshAfterBuild();
    return moved;
}

bool StageManager::FinishBuilding(int towerId) {
    if (!_player->inventory.TowerExists(towerId)) return false;
    // When the tower does not fit, nothing was placed. Ending the preview is enough, and the tiles
    // and inventory need no refresh.
    if (!towerMgr->CreateTower(towerId, _preview.previewPos, true)) {
        EndPreviewTower();
        AudioManager::Play(AudioManager::Build_Complete_Fail);
        return false;
    }
    RefreshAfterBuild();
    ui->inventoryUI().SetTutorial(false);
    AudioManager::Play(AudioManager::Build_Complete);
    return true;
}

// The collider tiles are updated before the towers hear of the change, as in
// CreateTowerWithoutInven.
void StageManager::RefreshAfterBuild() {
    mapMgr->UpdateColliderTile();
    EndPreviewTower();
    RefreshInventory();
    towerMgr->OnTowerListChanged();
}

// Needs no preview and leaves the time and the inventory panel alone, so StartStage can call it
// several times in a row.
void StageManager::CreateTowerWithoutInven(int towerId, Vec2i pos) const {
    if (!towerMgr->CreateTower(towerId, pos, false)) return;
    mapMgr->UpdateColliderTile();
    towerMgr->OnTowerListChanged();
}

}  // namespace crystalhold
