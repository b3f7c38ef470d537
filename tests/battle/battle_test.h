#pragma once

#include <string_view>

#include "battle/model/battle_player.h"
#include "battle/stage/stage_manager.h"
#include "battle/towers/tower.h"
#include "battle/units/hero/character_unit.h"
#include "battle/units/monster_unit.h"
#include "battle/units/nexus_unit.h"
#include "foundation/record/user_play_model.h"
#include "support/engine_test.h"
#include "support/fixture_tables.h"

namespace crystalhold {

/// A test in the real battle scene, with the real templates and small tables of its own. A test changes `tables` and
/// `record` as it needs and then calls `Begin`.
///
/// As they come, nothing happens by itself: no monster spawns, no level is reached and there is no upgrade to offer.
/// The player owns all fifteen towers at level 1, each dealing 10 once a second, with the first five in the deck. The
/// hero has 200 hit points and no weapon, and the nexus has 1000. Places are in cells, so (0.5, 0.5) is a cell's
/// middle.
class BattleTest : public EngineTest {
protected:
    /// The first stage on which no towers are placed beforehand.
    static constexpr int openStage = 2;

    // Monsters. Each has 1000 hit points, attacks only the nexus, and is worth 1 experience point.
    static constexpr int dummy = 0;   ///< Stands still.
    static constexpr int walker = 1;  ///< Four cells a second, and 1 damage a second.
    static constexpr int flier = 2;   ///< The same through the air.

    BattleTest();

    FixtureTables tables;
    std::map<EtcDataName, float> settings;  ///< Becomes the table "EtcData".
    UserPlayModel record;

    /// Appends rows, given as JSON objects with commas between them, to a table.
    void AddRows(const std::string& table, std::string_view rows);

    /// Installs the tables and both copies of the record, and runs until the stage has started.
    void Begin(int stageId = openStage);

    static StageManager& stage() { return *StageManager::instance(); }
    static CharacterUnit& hero();
    static NexusUnit& nexus();

    static MonsterUnit& Spawn(int monsterId, Vec2 cell);

    /// Throws std::logic_error when the tower does not fit.
    static Tower& Build(int towerId, Vec2i cell);

    /// Has the player hold an upgrade and tells the towers, without a level-up.
    static void Hold(int upgradeId);

    static Vec2 WorldOf(Vec2 cell);
    static Vec2 CellOf(const UnitBase& unit);
    static Vec2 PixelOf(Vec2 cell);

    /// Where a press reaches the visible control. Throws std::logic_error when none does.
    static Vec2 PixelOf(std::string_view control);
};

}  // namespace crystalhold
