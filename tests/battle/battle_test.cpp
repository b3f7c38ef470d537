/*
 * Sets up a complete battle for the tests from small tables and a player record written here. The
 * constructor fills in defaults, a test changes them as it needs, and Begin installs them and
 * loads the battle scene. After that the helpers reach into the running stage to place monsters
 * and towers and to grant upgrades. Tests speak in cells, and the helpers at the end convert these
 * to world positions and screen pixels.
 */
#include "battle/battle_test.h"

#include "battle/battle.h"
#include "battle/scene/field_builder.h"
#include "battle/stage/character_manager.h"
#include "battle/stage/enemy_manager.h"
#include "battle/stage/tower_manager.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/ui/inspection.h"
#include "foundation/record/record_json.h"
#include "foundation/startup/game_manager.h"
#include "progression/save/local_dummy_server.h"

namespace crystalhold {
namespace {

// Has to match the rows below, whose keyIndex runs from 0 to 14: the constructor puts one tower in
// the record for each id under this number.
constexpr int towerKinds = 15;

constexpr const char* towerRows = R"([
{"keyIndex":0,"resource":"Minigun","column":6,"row":2,"attack":10,"attack_speed":1,"detect_range":6,"attack_range":6},
{"keyIndex":1,"resource":"Log","column":3,"row":2,"attack":10,"attack_speed":1,"detect_range":9,"attack_range":9},
{"keyIndex":2,"resource":"Blade","column":3,"row":3,"c_col":1,"c_row":1,"tileType":3,"attack":10,"attack_speed":1,
 "detect_range":2,"attack_range":2,"splash_range":2},
{"keyIndex":3,"resource":"FlameShot","column":1,"row":2,"tileType":2,"attack":10,"attack_speed":1,"detect_range":5,
 "attack_range":5},
{"keyIndex":4,"resource":"Spike","column":4,"row":2,"tileType":1,"attack":10,"attack_speed":1},
{"keyIndex":5,"resource":"Missile","column":2,"row":2,"attack":10,"attack_speed":1,"detect_range":7,"attack_range":7,
 "splash_range":1.5},
{"keyIndex":6,"resource":"Sniper","column":2,"row":2,"attack":10,"attack_speed":1,"detect_range":11,"attack_range":15},
{"keyIndex":7,"resource":"Gas","column":2,"row":2,"attack":10,"attack_speed":1,"detect_range":6,"attack_range":6,
 "splash_range":1.5},
{"keyIndex":8,"resource":"Freeze","column":2,"row":2,"attack":10,"attack_speed":1,"detect_range":3,"attack_range":3,
 "splash_range":3},
{"keyIndex":9,"resource":"Thunder","column":2,"row":2,"attack":10,"attack_speed":1,"detect_range":5,"attack_range":5,
 "splash_range":4},
{"keyIndex":10,"resource":"Bomb","column":2,"row":2,"attack":10,"attack_speed":1,"detect_range":5,"attack_range":5,
 "splash_range":5},
{"keyIndex":11,"resource":"Hook","column":1,"row":2,"tileType":2,"attack":10,"attack_speed":1,"detect_range":6,
 "attack_range":6},
{"keyIndex":12,"resource":"Gravity","column":3,"row":3,"tileType":1,"attack":10,"attack_speed":1,"detect_range":5,
 "attack_range":5,"splash_range":5},
{"keyIndex":13,"resource":"Energy","column":2,"row":2,"attack":0.5,"detect_range":2,"attack_range":2},
{"keyIndex":14,"resource":"Booster","column":2,"row":2,"tileType":1,"attack":0.5,"detect_range":4,"attack_range":4}])";

// Slime has speed and attack 0 and makes a target that stays where it is put. Imp and Bat share
// all their numbers and differ only in "move".
constexpr const char* monsterRows = R"([
{"keyIndex":0,"resource":"Slime","hp":1000,"speed":0,"attack":0,"attackSpd":1,"attackRange":1,"score":10,"exp":1},
{"keyIndex":1,"resource":"Imp","hp":1000,"speed":4,"attack":1,"attackSpd":1,"attackRange":1,"score":10,"exp":1},
{"keyIndex":2,"resource":"Bat","hp":1000,"speed":4,"attack":1,"attackSpd":1,"attackRange":1,"score":10,"exp":1,
 "move":1}])";

}  // namespace

// These are defaults that take effect in Begin, so a test can still alter the tables, the settings
// and the record before that call. Towers 0 to 4 are chosen for the character, while the record
// owns all of them.
BattleTest::BattleTest()
    : tables{{"Tower", towerRows},
             {"Monster", monsterRows},
             {"Character", R"([{"keyIndex":0,"hp":200,"speed":3},{"keyIndex":1,"hp":1000,"hpRegen":50}])"},
             {"Stage", R"([{"keyIndex":2,"score":0,"hpBuff":1,"atkBuff":1}])"},
             {"Wave", R"([{"keyIndex":0,"stageId":2,"waveOrder":0,"monster1Id":0}])"}},
      settings{{EtcDataName::exp_init, 1e6f},
               {EtcDataName::init_wave_time, 1e6f},
               {EtcDataName::max_wave_time, 1e6f},
               {EtcDataName::hero_respawn_time, 5}} {
    record.stageProgress = openStage;
    record.character.towers = {0, 1, 2, 3, 4};
    for (int towerId = 0; towerId < towerKinds; ++towerId) {
        record.towerList.push_back(std::make_shared<TowerModel>(TowerModel{.towerId = towerId}));
    }
}

// Takes rows without the outer brackets. The last closing bracket is cut off and put back behind
// the new rows, so "[A]" and "B" give "[A,B]"; a table that does not exist yet is created as
// "[B]".
void BattleTest::AddRows(const std::string& table, std::string_view rows) {
    std::string& text = tables[table];
    text = (text.empty() ? "[" : text.substr(0, text.rfind(']')) + ",") + std::string(rows) + "]";
}

void BattleTest::Begin(int stageId) {
    // Replaces the whole table, so these values must be changed through the settings; rows added
    // to EtcData by AddRows would be lost here.
    tables["EtcData"] = EtcRows(settings);
    InstallTables(tables);
    // The record is written out and read back once for each receiver. The play data and the server
    // thus hold separate objects, and a change to one, or to the test's own record, does not show
    // in the other.
    UserPlayModel::SetUserPlayData(ReadRecord(WriteRecord(record)));
    LocalDummyServer::SetData(ReadRecord(WriteRecord(record)));

    RegisterBattle();
    // The stage has to be chosen before the scene that plays it is loaded.
    StageManager::SetSelectedStageId(stageId);
    GameManager::LoadBattleScene();
    // Gives the loaded scene a few frames to come up before the test reaches for the stage.
    RunFrames(3);
}

// Valid only after Begin and while the stage has a character; the pointer is not checked.
CharacterUnit& BattleTest::hero() {
    return *stage().characterMgr->character();
}

NexusUnit& BattleTest::nexus() {
    return *stage().characterMgr->nexus();
}

MonsterUnit& BattleTest::Spawn(int monsterId, Vec2 cell) {
    MonsterUnit& monster = *stage().enemyMgr->CreateEnemy(monsterId, 0, 100, 1, 1, 1, false);
    // CreateEnemy is not told where to put the monster, so it is moved afterwards. Cells may be
    // fractional.
    monster.Teleport(WorldOf(cell));
    return monster;
}

Tower& BattleTest::Build(int towerId, Vec2i cell) {
    const auto& towers = stage().towerMgr->towerList();
    // The size is taken before the call because success is read from the list: it grows by one
    // tower, and the new one is at the back. If it has not grown, the helper throws and does not
    // hand out some other tower.
    const std::size_t before = towers.size();
    stage().CreateTowerWithoutInven(towerId, cell);
    if (towers.size() == before) throw std::logic_error("The tower does not fit there");
    return *towers.back();
}

void BattleTest::Hold(int upgradeId) {
    stage().player().AddUpgrade({upgradeId, 0});
    // Comes second so that the towers are updated when the player already holds the upgrade.
    stage().towerMgr->OnTowerUpgrade();
}

Vec2 BattleTest::WorldOf(Vec2 cell) {
    return cell * field::cellSize;
}

// The inverse of WorldOf, so a unit's position can be compared with the cell a test gave.
Vec2 BattleTest::CellOf(const UnitBase& unit) {
    return unit.GetPosition() / field::cellSize;
}

// Needs a main camera, so call it after Begin. The pixel holds only until the camera moves.
Vec2 BattleTest::PixelOf(Vec2 cell) {
    return Camera::main()->WorldToScreen(WorldOf(cell));
}

Vec2 BattleTest::PixelOf(std::string_view control) {
    const std::optional<ControlReport> report = FindControl(control);
    // A control that is not found and one that has no point to tap are treated alike: the test
    // stops here instead of tapping somewhere else.
    if (!report || !report->tapPoint) throw std::logic_error(std::string(control) + " is out of reach");
    return *report->tapPoint;
}

}  // namespace crystalhold
