/*
 * Answers range queries in two ways: towers by a walk over the stage's list that measures to their
 * positions, monsters by a physics query that finds their colliders.
 */
#include "battle/units/utils.h"

#include "battle/stage/stage_manager.h"
#include "battle/stage/tower_manager.h"
#include "battle/towers/tower.h"
#include "battle/units/battle_layers.h"
#include "battle/units/monster_unit.h"
#include "engine/physics/physics.h"

namespace crystalhold {

std::vector<Tower*> Utils::GetTowerListInRange(const StageManager& stageMgr, Vec2 pos, float range) {
    std::vector<Tower*> towers;
    for (Tower* tower : stageMgr.towerMgr->towerList()) {
        // A table range of 2 becomes 2 * 0.64 = 1.28 world units, and a tower at exactly that
        // distance still counts.
        if (glm::distance(tower->GetPosition(), pos) <= range * distancePerUnit) towers.push_back(tower);
    }
    return towers;
}

std::vector<MonsterUnit*> Utils::GetMonsterListInRange(Vec2 pos, float range) {
    return GetMonsterListInCircle(pos, range * distancePerUnit);
}

std::vector<MonsterUnit*> Utils::GetMonsterListInCircle(Vec2 pos, float radius) {
    std::vector<MonsterUnit*> monsters;
    for (const Collider* collider : Physics::OverlapCircle(pos, radius, MaskOf(layers::enemyTarget))) {
        auto* monster = collider->object().Get<MonsterUnit>();
        // The layer mask alone does not prove that the collider's object holds a MonsterUnit.
        if (monster != nullptr && !monster->isDead) monsters.push_back(monster);
    }
    return monsters;
}

}  // namespace crystalhold
