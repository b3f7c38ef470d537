/*
 * Brings the game from its title screen into a battle filled with towers and monsters, and keeps
 * it at that load. The constructor waits for the battle scene, builds the towers of the layout and
 * scatters the first crowd. After that the caller alternates Sustain with its own frames, since
 * Sustain makes up for what the last frame did to the crowd, the hero and the nexus. The battle is
 * reached through StageManager::instance(), while a Siege holds the crowd's size and the rotation
 * of monster ids.
 */
#include "siege/siege.h"

#include <cstdlib>
#include <limits>

#include "battle/model/battle_player.h"
#include "battle/scene/field_builder.h"
#include "battle/stage/character_manager.h"
#include "battle/stage/enemy_manager.h"
#include "battle/stage/stage_manager.h"
#include "battle/stage/tower_manager.h"
#include "battle/units/hero/character_unit.h"
#include "battle/units/monster_unit.h"
#include "battle/units/nexus_unit.h"
#include "battle/units/unit_agent.h"
#include "battle/units/unit_targetter.h"
#include "engine/core/random.h"
#include "engine/text/format.h"
#include "foundation/startup/game_manager.h"
#include "foundation/tables/static_data_manager.h"

namespace crystalhold {

namespace {

/// The first stage that places no towers of its own.
constexpr int stageId = 2;
constexpr int firstBossId = 20;

/// Enough for the crowd to fill the whole maze while monsters die all along it.
constexpr float hpRate = 20;

constexpr Vec2 heroCell{0, -6.5f};

struct TowerPair {
    int towerId;
    Vec2i cells[2];
};

/// A maze that winds past every tower.
constexpr TowerPair layout[] = {
    {0, {{-7, 5}, {1, -1}}},   {1, {{-1, -5}, {-5, -8}}},  {2, {{2, 2}, {-7, -5}}},     {3, {{-8, 8}, {7, 2}}},
    {4, {{-1, 5}, {-5, -1}}},  {5, {{5, -4}, {-5, -11}}},  {6, {{3, -7}, {-7, -11}}},   {7, {{-5, 2}, {5, -7}}},
    {8, {{5, 5}, {-7, -1}}},   {9, {{-7, 2}, {3, -4}}},    {10, {{-7, -8}, {5, -10}}},  {11, {{7, 8}, {-8, -4}}},
    {12, {{-1, 2}, {-4, -5}}}, {13, {{-1, -1}, {3, -10}}}, {14, {{-1, -8}, {-1, -11}}},
};

void OwnEveryTower() {
    UserPlayModel& record = UserPlayModel::main();
    for (const TowerPair& pair : layout) {
        if (record.GetTowerById(pair.towerId) != nullptr) continue;
        record.towerList.push_back(std::make_shared<TowerModel>(TowerModel{.towerId = pair.towerId}));
    }
}

/// One that hunts only the hero never attacks the nexus, and would pile up on it.
bool HasArrived(const MonsterUnit& monster, const NexusUnit& nexus) {
    constexpr float arrivalDistance = 1.2f;
    return monster.targetter->currentTarget() == &nexus ||
           glm::distance(monster.GetPosition(), nexus.GetPosition()) < arrivalDistance;
}

void MakeInvincible(UnitBase& unit) {
    unit.hp = unit.maxHp = std::numeric_limits<int>::max();
}

}  // namespace

Siege::Siege(GameDriver& game, int monsters) : _monsters(monsters) {
    game.WaitForLobby();
    OwnEveryTower();
    StageManager::SetSelectedStageId(stageId);
    GameManager::LoadBattleScene();
    // The null test has to come first, because stage() dereferences the instance without checking
    // it.
    if (!game.RunUntil([] { return StageManager::instance() != nullptr && stage().isPlaying(); })) {
        throw std::runtime_error("The battle did not start");
    }

    HoldEveryCustomUpgrade();
    BuildTowers();
    stage().characterMgr->character()->agent->Teleport(heroCell * field::cellSize);

    // Ids without data are skipped, so gaps in the range do no harm. The list must be filled
    // before the first Spawn, which takes a remainder by its size.
    for (int id = 0; id < firstBossId; ++id) {
        if (StaticDataManager::instance().GetMonsterData(id) != nullptr) _monsterIds.push_back(id);
    }
    for (int i = 0; i < _monsters; ++i) Spawn(true);
}

void Siege::Sustain() {
    if (!stage().isPlaying()) throw std::runtime_error("The battle ended");
    if (stage().isPaused()) stage().SelectLevelUpItem(nullptr);

    NexusUnit* nexus = stage().characterMgr->nexus();
    MakeInvincible(*nexus);
    MakeInvincible(*stage().characterMgr->character());

    EnemyManager& enemies = *stage().enemyMgr;
    // Walks a copy of the list, so that removing enemies cannot disturb the iteration.
    const std::vector crowd(enemies.list().begin(), enemies.list().end());
    for (MonsterUnit* monster : crowd) {
        if (!monster->isDead && HasArrived(*monster, *nexus)) enemies.RemoveEnemy(*monster);
    }
    // Counted after the removals: with 1000 wanted and 990 alive, ten are spawned. These stay
    // where CreateEnemy puts them, unlike the first crowd, which is scattered over the field.
    for (int alive = enemies.GetAliveCount(); alive < _monsters; ++alive) Spawn(false);
}

void Siege::PlaceTower() {
    const int towerId = layout[0].towerId;
    const std::size_t before = stage().towerMgr->towerList().size();
    // Rings around the middle, so that the tower lands among the walkers.
    for (int ring = 0; ring <= field::topRow; ++ring) {
        for (int y = -ring; y <= ring; ++y) {
            for (int x = -ring; x <= ring; ++x) {
                // The loops cover the whole square and this keeps its border, since the inner
                // cells were tried in earlier rings. Ring 1 visits 9 cells, skips 0,0 and tries
                // the other 8, beginning at -1,-1.
                if (std::max(std::abs(x), std::abs(y)) != ring) continue;
                stage().CreateTowerWithoutInven(towerId, {x, y});
                // A changed length of the tower list is the sign that the cell was taken;
                // BuildTowers tests for it in the same way.
                if (stage().towerMgr->towerList().size() != before) return;
            }
        }
    }
    throw std::runtime_error("No cell takes another tower");
}

StageManager& Siege::stage() {
    return *StageManager::instance();
}

void Siege::BuildTowers() {
    for (const TowerPair& pair : layout) {
        for (const Vec2i& cell : pair.cells) {
            const std::size_t before = stage().towerMgr->towerList().size();
            stage().CreateTowerWithoutInven(pair.towerId, cell);
            if (stage().towerMgr->towerList().size() == before) {
                throw std::runtime_error(Format("Tower {0} does not fit at {1},{2}", pair.towerId, cell.x, cell.y));
            }
        }
    }
}

void Siege::HoldEveryCustomUpgrade() {
    // Upgrade ids are matched to the values of UpgradeCustomAbility, so the range ends at
    // Booster_DurationUp, inclusive. A custom upgrade with a higher id would not be held.
    for (int id = 0; id <= static_cast<int>(UpgradeCustomAbility::Booster_DurationUp); ++id) {
        const BattleUpgrade upgrade(id, 0);
        if (upgrade.data != nullptr && upgrade.data->ability == UpgradeAbilityType::Custom) {
            stage().player().AddUpgrade(upgrade);
        }
    }
}

void Siege::Spawn(bool anywhere) {
    // Takes the ids in turn, which keeps the mix even: with three ids, spawns 0 to 3 use the
    // first, second, third and first again. The count runs on from the constructor into Sustain.
    const int monsterId = _monsterIds[_spawned++ % _monsterIds.size()];
    MonsterUnit* monster = stage().enemyMgr->CreateEnemy(monsterId, 0, 100, hpRate, 1, 1, true);
    if (!anywhere) return;
    Random& random = Random::shared();
    const Vec2i cell{random.Range(field::leftWall + 1, field::rightWall),
                     random.Range(field::firstFloorRow, field::topRow)};
    // The offset is added before scaling, so it is measured in cells: column 3 plus 0.25 gives
    // 3.25 * cellSize.
    monster->Teleport((Vec2(cell) + Vec2{random.NextFloat(), random.NextFloat()}) * field::cellSize);
}

}  // namespace crystalhold
