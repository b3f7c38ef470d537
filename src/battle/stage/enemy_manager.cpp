/*
 * Creates the monsters of a stage, keeps them in a list and takes them out again. CreateEnemy
 * checks the table row and the art before it loads anything, so a failure returns null and leaves
 * the list as it was.
 */
#include "battle/stage/enemy_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/stage/stage_manager.h"
#include "battle/units/monster_unit.h"
#include "engine/core/log.h"
#include "foundation/helpers/random_util.h"
#include "foundation/tables/content_fault.h"
#include "foundation/tables/static_data_manager.h"

namespace crystalhold {
namespace {

/// World units over which the entering monsters are spread.
constexpr float entryWidth = 10;

}  // namespace

MonsterUnit* EnemyManager::CreateEnemy(int monsterId, int waveOrder, int scorePerSec, float hpRate, float atkRate,
                                       float speedRate, bool withTeleport) {
    const MonsterStatStaticData* row = StaticDataManager::instance().GetMonsterData(monsterId);
    if (row == nullptr) {
        // The game's callers look the row up first and name the row that asked for it; this stands for the others.
        Log::ErrorOnce(fmt::format("The table Monster has no row {}", monsterId));
        return nullptr;
    }
    if (const std::string art = "Monster/" + row->resource; !AssetLoader::HasTemplate(art)) {
        ReportMissingTemplate("Monster", row->keyIndex, art);
        return nullptr;
    }

    auto* monster = &AssetLoader::LoadMonster<MonsterUnit>(row->resource);
    // Initialize ties the monster to the stage and its id before SetData applies the rates.
    monster->Initialize(*_stageMgr, monsterId, waveOrder, scorePerSec);
    monster->SetData(hpRate, atkRate, speedRate);
    _list.emplace_back(monster);
    if (withTeleport) {
        // The spread is centred on the start point: a random value of 0.5 gives 0, and 0.25 gives
        // -2.5.
        const float offset = RandomUtil::GetNextRandomValue() * entryWidth - entryWidth / 2;
        monster->Teleport(_stageMgr->startPoint->localPosition() + Vec2{offset, 0});
    }
    return monster;
}

void EnemyManager::RemoveEnemy(MonsterUnit& enemy) {
    // OnRelease runs while the monster is still listed, and the entry goes before the object is
    // destroyed.
    enemy.OnRelease();
    std::erase(_list, &enemy);
    enemy.object().Destroy();
}

int EnemyManager::GetAliveCount() const {
    // A monster can be dead and still listed, so the size of the list would count too many.
    const auto isAlive = [](const MonsterUnit* monster) { return monster != nullptr && !monster->isDead; };
    return static_cast<int>(std::ranges::count_if(_list, isAlive));
}

}  // namespace crystalhold
