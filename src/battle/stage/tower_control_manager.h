#pragma once

#include <cstdint>

#include "battle/stage/battle_tower_preview.h"
#include "engine/core/component.h"

namespace crystalhold {

class Image;
class StageManager;
struct TowerStaticData;

/// The pointer's part in building: the long press that picks a tower up, and the preview that follows the finger.
/// Both run on real time.
class TowerControlManager final : public Component {
public:
    /// Seconds of pressing that pick a tower up.
    static constexpr float maxElapsedTime = 0.6f;

    /// Rows by which a previewed tower floats above the finger, which would hide it otherwise.
    static constexpr int previewLift = 2;

    GameObject* touchGaugeUI = nullptr;
    Image* touchGaugeFillImg = nullptr;

    void Initialize(StageManager& stageMgr) { _stageMgr = &stageMgr; }

    void OnStartPreview(const BattleTowerPreview& preview);

    /// For every frame of a preview.
    void ProcessTowerPreview(BattleTowerPreview& preview);
    void OnEndPreview();
    void OnClickBuildConfirm() const;

    /// A missing row or template leaves the current preview object.
    void SetPreviewObject(const TowerStaticData* data);
    void RemovePreviewObject();

    /// For every frame without a preview.
    void CheckTowerMoving();
    void CancelTowerTouch();

private:
    void ShowPreview(const BattleTowerPreview& preview) const;
    void BeginTowerTouch();
    void ContinueTowerTouch(Tower& tower);

    StageManager* _stageMgr = nullptr;

    // With the pointer at `_startCursorPos` the footprint is at `_startTowerPos`, and from there they move together.
    Vec2 _startCursorPos;
    Vec2i _startTowerPos;
    Handle<GameObject> _currentPreviewObject;
    std::int64_t _previewStartFrame = 0;

    Handle<Tower> _towerTouchTarget;  ///< Empty unless a long press runs.
    Vec2 _towerTouchStartPos;
    float _towerTouchElapsedTime = 0;
};

}  // namespace crystalhold
