#pragma once

#include <memory>
#include <string>

#include "foundation/record/property_type.h"

namespace crystalhold {

struct EquipModel;
struct Sprite;
struct TowerModel;

/// Something that a player is given, as every grant and every display of one passes it around.
struct Reward {
    Reward(PropertyType property, int count) : Reward(property, 0, count) {}
    Reward(PropertyType property, int id, int count) : type(property), amount(count), index(id) {}
    Reward(std::shared_ptr<TowerModel> tower, int count);
    Reward(std::shared_ptr<EquipModel> equip, int count);

    PropertyType type;
    int amount;
    int index;  ///< The id of the tower or of the kind of item.

    // Only set in a reward that was made from one.
    std::shared_ptr<TowerModel> towerData;
    std::shared_ptr<EquipModel> equipData;

    /// The tower's rarity or the item's grade, which picks the slot's frame; 0 without either.
    int GetGrade() const;
    const Sprite* GetIcon() const;
    std::string GetName() const;
};

}  // namespace crystalhold
