/*
 * Makes the battle available to the rest of the game: the scene is registered as a builder
 * function rather than a built scene, and the controls are handed over with their ownership.
 */
#include "battle/battle.h"

#include "battle/scene/battle_scene.h"
#include "battle/stage/stage_controls.h"
#include "battle/templates/drop_templates.h"
#include "battle/templates/towers/tower_templates.h"
#include "battle/templates/unit_templates.h"
#include "engine/core/scenes.h"
#include "foundation/startup/game_manager.h"

namespace crystalhold {

void RegisterBattle() {
    RegisterUnitTemplates();
    RegisterTowerTemplates();
    RegisterDropTemplates();
    Scenes::Register(GameManager::battleScene, BuildBattleScene);
    BattleControls::Connect(std::make_unique<StageControls>());
}

}  // namespace crystalhold
