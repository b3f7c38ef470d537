/*
 * Keeps the waiting towers in order of arrival and numbers new ones from a counter that AddTower
 * and AddTowerNoInven share. The item list is a snapshot, so call UpdateInventory after a change.
 */
#include "battle/model/battle_tower_inventory.h"

#include <algorithm>

#include "battle/model/battle_player.h"

namespace crystalhold {

namespace {

int TowerIdOf(const BattleTowerModel& tower) {
    return tower.towerModel->towerId;
}

}  // namespace

void BattleTowerInventory::Init() {
    _towers.clear();
    // Ids start over, so no tower from before may remain in use.
    _nextInstanceId = 1;
}

void BattleTowerInventory::AddTower(std::shared_ptr<TowerModel> towerModel) {
    _towers.push_back(AddTowerNoInven(std::move(towerModel)));
}

BattleTowerModel BattleTowerInventory::AddTowerNoInven(std::shared_ptr<TowerModel> towerModel) {
    return {{_nextInstanceId++}, std::move(towerModel)};
}

std::optional<BattleTowerModel> BattleTowerInventory::RemoveFromInventory(int towerId) {
    // Arrivals go to the back, so the first match has waited longest.
    const auto found = std::ranges::find(_towers, towerId, TowerIdOf);
    if (found == _towers.end()) return std::nullopt;
    BattleTowerModel tower = std::move(*found);
    _towers.erase(found);
    return tower;
}

void BattleTowerInventory::UpdateInventory(const BattlePlayer& player) {
    towerItemList.clear();
    // Deck towers with none waiting keep a line, with a count of 0.
    for (const auto& tower : player.towers) towerItemList.push_back({tower->towerId, Count(tower->towerId)});
}

int BattleTowerInventory::Count(int towerId) const {
    return static_cast<int>(std::ranges::count(_towers, towerId, TowerIdOf));
}

}  // namespace crystalhold
