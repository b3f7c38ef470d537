/*
 * Assembles the battle as a tree of game objects: the camera, the managers, the field and the
 * screen. StageManager is the hub, and each part is handed to it by pointer as soon as it is made.
 * The managers share the "Stage" object, except for the pool and the tower control, which get
 * children of their own.
 */
#include "battle/scene/battle_scene.h"

#include "battle/drops/drop_item_manager.h"
#include "battle/effects/effect_manager.h"
#include "battle/scene/field_builder.h"
#include "battle/screen/battle_screen_builder.h"
#include "battle/stage/character_manager.h"
#include "battle/stage/enemy_manager.h"
#include "battle/stage/stage_manager.h"
#include "battle/stage/tower_control_manager.h"
#include "battle/stage/tower_manager.h"
#include "battle/units/display/camera_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/widget.h"

namespace crystalhold {
namespace {

/// Below the field's middle, because the inventory bar covers more of the screen than the top bar does.
constexpr Vec2 cameraPosition{0, -1.3f};

void AddCamera(GameObject& scene) {
    GameObject& camera = scene.AddChild("Camera", cameraPosition);
    // The camera takes half of the height in view, hence the halving.
    camera.Add<Camera>().orthographicSize = CameraManager::ySizeDefault / 2;
    camera.Add<CameraManager>();
}

/// Large enough to show round the finger that is pressing.
void AddTouchGauge(TowerControlManager& control) {
    const Widget gauge = Widget::WorldCanvas(control.object(), "TouchGauge", {190, 190}).Hidden();
    gauge.Child("Back").Picture(AssetLoader::LoadSprite("Gauge/Back"));
    control.touchGaugeFillImg =
        gauge.Child("Fill").Picture(AssetLoader::LoadSprite("Gauge/Fill")).Filled(Image::Fill::Radial);
    // The control manager gets both the whole gauge, which starts hidden, and its radial fill, so
    // that it can show the one and drive the other.
    control.touchGaugeUI = gauge;
}

// Scales a position in cells to world units: the entry at 11.5 cells, with cells of 0.64, lies at
// a height of 7.36.
Transform* AddPoint(GameObject& scene, std::string name, Vec2 cell) {
    return &scene.AddChild(std::move(name), cell * field::cellSize).transform();
}

}  // namespace

void BuildBattleScene(GameObject& scene) {
    AddCamera(scene);

    GameObject& managers = scene.AddChild("Stage");
    auto& stage = managers.Add<StageManager>();
    stage.characterMgr = &managers.Add<CharacterManager>();
    stage.towerMgr = &managers.Add<TowerManager>();
    stage.enemyMgr = &managers.Add<EnemyManager>();
    stage.effectMgr = &managers.Add<EffectManager>();
    stage.dropItemMgr = &managers.Add<DropItemManager>();
    stage.poolMgr = &managers.AddChild("Pool").Add<PoolManager>();
    stage.towerControllMgr = &managers.AddChild("TowerControl").Add<TowerControlManager>();
    // Has to follow the creation of the control manager, because the gauge is attached to that
    // manager's object.
    AddTouchGauge(*stage.towerControllMgr);

    stage.mapMgr = &BuildField(scene);
    stage.startPoint = AddPoint(scene, "StartPoint", field::entry);
    stage.nexusPoint = AddPoint(scene, "NexusPoint", field::nexus);
    stage.ui = &BuildBattleScreen(scene);
}

}  // namespace crystalhold
