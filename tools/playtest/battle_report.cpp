/*
 * Takes a snapshot of the running battle as one JSON object, read straight from the stage and its
 * managers without changing them. Units share one helper for their hit points and position, while
 * towers are reported by cell and upgrades by their key alone.
 */
#include "playtest/battle_report.h"

#include <array>

#include <nlohmann/json.hpp>

#include "battle/model/battle_player.h"
#include "battle/model/battle_stage.h"
#include "battle/stage/character_manager.h"
#include "battle/stage/enemy_manager.h"
#include "battle/stage/stage_manager.h"
#include "battle/stage/tower_manager.h"
#include "battle/towers/tower.h"
#include "battle/units/hero/character_unit.h"
#include "battle/units/monster_unit.h"
#include "battle/units/nexus_unit.h"

namespace crystalhold {
namespace {

// Indexed by the numeric value of the stage's state, so the order must match that enum.
constexpr std::array stateNames{"Loading", "Battle", "End_win", "End_fail"};

// Adds to the fields that the caller passes in. An empty `report` is null at first and becomes an
// object at the first assignment.
Json WithUnit(Json report, const UnitBase& unit) {
    report["hp"] = unit.hp;
    report["x"] = unit.GetPosition().x;
    report["y"] = unit.GetPosition().y;
    return report;
}

}  // namespace

Json ReportBattle() {
    const StageManager* stage = StageManager::instance();
    // A stage without a nexus counts as no battle, and the nexus is read below without another
    // check.
    if (stage == nullptr || stage->characterMgr->nexus() == nullptr) return nullptr;

    // `at` throws for a state beyond the four names instead of reading past the array.
    Json report{{"state", stateNames.at(static_cast<std::size_t>(stage->stage().state))},
                {"wave", stage->stage().waveDisplay()},
                {"level", stage->player().characterLevel()},
                {"nexusHp", stage->characterMgr->nexus()->hp},
                {"hero", WithUnit({}, *stage->characterMgr->character())},
                {"monsters", Json::array()},
                {"towers", Json::array()},
                {"upgrades", Json::array()}};
    for (const MonsterUnit* monster : stage->enemyMgr->list()) {
        if (!monster->isDead) report["monsters"].push_back(WithUnit({{"id", monster->monsterId()}}, *monster));
    }
    for (const Tower* tower : stage->towerMgr->towerList()) {
        // The id is that of the kind of tower, so two towers of one kind differ only in their
        // cell.
        report["towers"].push_back(
            {{"id", tower->data().keyIndex}, {"cell", {tower->cellPos().x, tower->cellPos().y}}});
    }
    for (const BattleUpgrade& upgrade : stage->player().gainUpgrades) {
        report["upgrades"].push_back(upgrade.data->keyIndex);
    }
    return report;
}

}  // namespace crystalhold
