/*
 * Builds the fixture's battles by rewriting its JSON tables and only then starting, so all numbers
 * must be settled in BeginWith. Towers and monsters are added to the running battle afterwards,
 * with positions counted in cells.
 */
#include "battle/towers/tower_test.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace crystalhold {

void TowerTest::BeginWith(const std::vector<Card>& cards, float attackSpeed) {
    tables["Monster"] = R"([{"keyIndex":0,"resource":"Slime","hp":1000,"size":0,"attackSpd":1,"score":10},
                            {"keyIndex":1,"resource":"Slime","hp":1000,"size":2,"attackSpd":1,"score":10}])";

    auto towers = nlohmann::ordered_json::parse(tables["Tower"]);
    // Every tower gets the same speed, whatever its own row says.
    for (auto& tower : towers) tower["attack_speed"] = attackSpeed;
    tables["Tower"] = towers.dump();

    for (const Card& card : cards) {
        AddRows("TowerUpgrade", fmt::format(R"({{"keyIndex":{},"ability":-1,"value":{},"prob":{},"duration":{}}})",
                                            static_cast<int>(card.ability), card.value, card.prob, card.duration));
    }
    Begin();
}

void TowerTest::Take(const std::vector<Card>& cards) {
    for (const Card& card : cards) Hold(static_cast<int>(card.ability));
}

Tower& TowerTest::Place(Kind kind) {
    const TowerStaticData& row = *TowerModel{.towerId = static_cast<int>(kind)}.data();
    // Wall towers go to column 7. Others start half their width left of the middle, rounded toward
    // zero: 3 columns give -1.
    return Place(kind, {row.tileType == TowerTileType::Wall ? 7 : -row.column / 2, -5});
}

MonsterUnit& TowerTest::SpawnBy(const Tower& tower, Vec2 offset, int monsterId) {
    return Spawn(monsterId, CellOf(tower) + offset);
}

Vec2 TowerTest::InReachOf(const Tower& tower) {
    // Points from the wall into the field, to the left for a tower on the right.
    if (tower.data().tileType == TowerTileType::Wall) return {tower.cellPos().x > 0 ? -2 : 2, 0};
    return {0, tower.data().tileType == TowerTileType::Floor ? 0.5f : 2};
}

}  // namespace crystalhold
