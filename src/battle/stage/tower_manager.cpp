/*
 * Keeps the list of placed towers and changes it on request. Creating and moving go through the
 * same two stages: the map is asked whether the footprint fits, then Place positions and
 * initializes the tower, so a refused request changes nothing. The list grows only after Place has
 * finished and shrinks before a tower is released, so its loops do not meet a half-built tower.
 */
#include "battle/stage/tower_manager.h"

#include "battle/effects/effect_manager.h"
#include "battle/map/map_manager.h"
#include "battle/model/battle_player.h"
#include "battle/stage/stage_manager.h"
#include "battle/towers/tower_flipable.h"
#include "foundation/record/user_play_model.h"
#include "foundation/tables/content_fault.h"

namespace crystalhold {

bool TowerManager::CreateTower(int towerId, Vec2i pos, bool isInven) {
    BattlePlayer& player = _stageMgr->player();
    const MapManager& map = *_stageMgr->mapMgr;
    const auto towerModel = isInven ? player.GetTowerModel(towerId) : player.user->GetTowerById(towerId);
    const TowerStaticData* data = towerModel != nullptr ? towerModel->data() : nullptr;
    if (data == nullptr || !map.CanBuild(data->tileType, pos, data->size())) return false;
    // RemoveFromInventory is dereferenced below, which needs a waiting tower of this id.
    if (isInven && !player.inventory.TowerExists(towerId)) return false;

    // Before the inventory is touched, so that a missing template costs the player no tower.
    auto* tower = AssetLoader::LoadTowerTemplate<Tower>(data->resource);
    if (tower == nullptr) {
        ReportMissingTemplate("Tower", data->keyIndex, "Tower/" + data->resource + "Tower");
        return false;
    }

    Place(*tower, isInven ? *player.RemoveFromInventory(towerId) : player.inventory.AddTowerNoInven(towerModel), pos);
    tower->isInven = isInven;
    _towerList.emplace_back(tower);
    return true;
}

bool TowerManager::MoveTower(Tower& tower, Vec2i pos) const {
    // The tower's present cell and size go along, so that a move overlapping its own old footprint
    // can be told from a clash with another tower.
    if (!_stageMgr->mapMgr->CanBuild(tower.data().tileType, pos, tower.size(), tower.cellPos(), tower.size())) {
        return false;
    }
    Place(tower, tower.battleTowerModel(), pos);
    return true;
}

void TowerManager::Place(Tower& tower, const BattleTowerModel& model, Vec2i pos) const {
    const MapManager& map = *_stageMgr->mapMgr;
    const TowerStaticData& data = *model.towerModel->data();
    tower.transform().SetLocalPosition(map.FootprintCenter(pos, data.size()));
    // Runs on each successful move as well as on creation, so Tower::Initialize must bear repeated
    // calls, and on a move `model` is the tower's own.
    tower.Initialize(*_stageMgr, model, pos);

    auto* flipable = dynamic_cast<TowerFlipable*>(&tower);
    if (data.tileType != TowerTileType::Wall || flipable == nullptr) return;
    if (map.IsLeftWall(pos)) {
        flipable->SetDirection(SpriteDirection::Right);
    } else if (map.IsRightWall(pos)) {
        flipable->SetDirection(SpriteDirection::Left);
    }
}

void TowerManager::RemoveTower(Tower& tower) {
    // The model is read while the tower still exists. The list then drops the tower before it is
    // released and destroyed, so that no later loop reaches it.
    _stageMgr->player().MoveToInventory(tower.battleTowerModel());
    std::erase(_towerList, &tower);
    tower.OnRelease();
    tower.object().Destroy();
}

Tower* TowerManager::GetTowerByCellPos(Vec2i cell) const {
    for (Tower* tower : _towerList) {
        if (Footprint(tower->cellPos(), tower->size()).Contains(cell)) return tower;
    }
    return nullptr;
}

void TowerManager::OnLevelUpTower(int towerId) const {
    for (const Tower* tower : _towerList) {
        if (tower->data().keyIndex != towerId || tower->effectRoot == nullptr) continue;
        _stageMgr->effectMgr->CreateEffect("TowerLevelUpEffect", tower->effectRoot->transform().position());
    }
}

void TowerManager::OnTowerListChanged() const {
    for (Tower* tower : _towerList) tower->OnTowerListChanged();
}

void TowerManager::OnTowerUpgrade() const {
    for (Tower* tower : _towerList) tower->OnTowerUpgrade();
}

}  // namespace crystalhold
