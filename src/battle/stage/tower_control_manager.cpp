/*
 * Turns the pointer into tower building. Without a preview, a press on a tower starts a timed
 * touch, and holding it long enough asks the stage to preview that tower. During a preview, the
 * pointer's position is mapped to a cell, the map judges the cell, and releasing the pointer asks
 * the stage to build. The preview belongs to the stage, while this component keeps the shown
 * object, the starting offsets and the touch.
 */
#include "battle/stage/tower_control_manager.h"

#include "battle/map/map_manager.h"
#include "battle/stage/stage_manager.h"
#include "battle/stage/tower_manager.h"
#include "battle/towers/tower.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_tree.h"
#include "foundation/tables/content_fault.h"

namespace crystalhold {
namespace {

/// Seconds of pressing before the gauge shows, so that a tap does not flash it.
constexpr float gaugeDelay = 0.1f;

/// World units that the finger may slide during a long press.
constexpr float maxTouchDrift = 1;

Vec2 PointerInWorld() {
    return Camera::main()->ScreenToWorld(Input::position());
}

}  // namespace

// Fixes the offset between pointer and footprint. A new tower is centred on the pointer and then
// lifted: for a 2 by 2 tower the start is {0, 2} - {1, 1} = {-1, 1}, with the cursor origin at
// zero. A moved tower keeps its distance from the point where the finger is now, so one at {4, 3}
// starts at {4, 5}.
void TowerControlManager::OnStartPreview(const BattleTowerPreview& preview) {
    const TowerStaticData* data = preview.data();
    if (data == nullptr) return;

    const Vec2i lift{0, previewLift};
    const Tower* moved = preview.targetTower;
    _startTowerPos = moved != nullptr ? moved->cellPos() + lift : lift - data->size() / 2;
    _startCursorPos = moved != nullptr ? PointerInWorld() : Vec2{0, 0};
    _previewStartFrame = Time::frameCount();
    SetPreviewObject(data);
    // Needed because ProcessTowerPreview redraws only when the cell changes, which may not happen
    // in the first frame.
    ShowPreview(preview);
}

void TowerControlManager::ProcessTowerPreview(BattleTowerPreview& preview) {
    // The tap that chose the tower on the bar ends with a release too, and must not build it.
    if (Input::wasReleased() && Time::frameCount() != _previewStartFrame) {
        _stageMgr->BuildPreviewTower();
        // The build may have ended the preview and reset this very object, so it is not used any
        // further. The tower goes to the cell last shown, not to one worked out from the release.
        return;
    }

    const MapManager& map = *_stageMgr->mapMgr;
    const Vec2i cell = map.WorldToGrid(PointerInWorld() - _startCursorPos + map.GridToWorld(_startTowerPos));
    // Staying within a cell changes nothing, so the map check is not repeated.
    if (cell == preview.previewPos) return;
    preview.previewPos = cell;
    ShowPreview(preview);
}

void TowerControlManager::ShowPreview(const BattleTowerPreview& preview) const {
    const TowerStaticData* data = preview.data();
    if (data == nullptr) return;

    MapManager& map = *_stageMgr->mapMgr;
    const Tower* moved = preview.targetTower;
    // For a moved tower the map also gets the footprint it still occupies; a new tower has none
    // and passes empty bounds.
    const CellBounds origin = moved != nullptr ? Footprint(moved->cellPos(), moved->size()) : CellBounds{};
    const bool valid = map.UpdatePreview(data->tileType, preview.previewPos, data->size(), origin.min, origin.size());
    // The map is updated before this check, so a tower without a preview template still gets its
    // cells judged.
    if (_currentPreviewObject == nullptr) return;

    _currentPreviewObject->SetActive(valid);
    Transform& shown = _currentPreviewObject->transform();
    shown.SetLocalPosition(map.FootprintCenter(preview.previewPos, data->size()));
    // A wall tower's art faces left, which on the left wall would be into the stones.
    shown.SetLocalScale({map.IsLeftWall(preview.previewPos) ? -1 : 1, 1});
}

void TowerControlManager::OnEndPreview() {
    _stageMgr->mapMgr->ClearPreview();
    RemovePreviewObject();
}

void TowerControlManager::OnClickBuildConfirm() const {
    _stageMgr->BuildPreviewTower();
}

void TowerControlManager::SetPreviewObject(const TowerStaticData* data) {
    if (data == nullptr) return;
    auto* loaded = AssetLoader::LoadTowerPreviewTemplate<Renderer>(data->resource);
    if (loaded == nullptr) {
        ReportMissingTemplate("Tower", data->keyIndex, "Tower/Preview/" + data->resource + "TowerPreview");
        return;
    }
    RemovePreviewObject();
    _currentPreviewObject = &loaded->object();
}

// Clears the handle as well, so calling it again, or with no object shown, does nothing.
void TowerControlManager::RemovePreviewObject() {
    if (_currentPreviewObject != nullptr) _currentPreviewObject->Destroy();
    _currentPreviewObject = nullptr;
}

// One step per frame: a press may pick a target, holding continues the touch, and letting go drops
// it. The handle also reads as empty once its tower is destroyed, which ends the touch.
void TowerControlManager::CheckTowerMoving() {
    if (_towerTouchTarget == nullptr) {
        if (Input::wasPressed()) BeginTowerTouch();
    } else if (Input::isHeld()) {
        ContinueTowerTouch(*_towerTouchTarget);
    } else {
        CancelTowerTouch();
    }
}

void TowerControlManager::BeginTowerTouch() {
    // A finger resting on a card or a slider is not on the tower that happens to lie behind it.
    if (UiTree::current().Raycast(Input::position()) != nullptr) return;

    _towerTouchStartPos = PointerInWorld();
    _towerTouchElapsedTime = 0;
    // A cell without a tower leaves the target empty, so the touch does not begin and the next
    // press tries again.
    _towerTouchTarget = _stageMgr->towerMgr->GetTowerByCellPos(_stageMgr->mapMgr->WorldToGrid(_towerTouchStartPos));
}

// Handles one frame of the long press, which ends in a pick-up when the time is full or is dropped
// when the finger slides too far. The touch is cancelled before the preview starts, so the gauge
// is hidden and no target remains when the preview ends.
void TowerControlManager::ContinueTowerTouch(Tower& tower) {
    if (_towerTouchElapsedTime >= maxElapsedTime) {
        CancelTowerTouch();
        _stageMgr->StartPreviewTower(tower);
    } else if (glm::distance(PointerInWorld(), _towerTouchStartPos) > maxTouchDrift) {
        CancelTowerTouch();
    } else {
        // The gauge is placed once, when it first shows, because a placed tower stays put during
        // the press.
        if (_towerTouchElapsedTime >= gaugeDelay && !touchGaugeUI->activeSelf()) {
            touchGaugeUI->SetActive(true);
            touchGaugeUI->transform().SetPosition(tower.transform().position());
        }
        // Unscaled time keeps the press equally long at double speed. After 0.3 of the 0.6 seconds
        // the gauge is half full.
        _towerTouchElapsedTime += Time::unscaledDeltaTime();
        touchGaugeFillImg->fillAmount = _towerTouchElapsedTime / maxElapsedTime;
    }
}

// Can be called without a touch running, as OpenUpgradeUI does to stop a press from carrying on
// behind the panel.
void TowerControlManager::CancelTowerTouch() {
    _towerTouchTarget = nullptr;
    touchGaugeUI->SetActive(false);
}

}  // namespace crystalhold
