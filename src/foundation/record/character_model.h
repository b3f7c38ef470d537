#pragma once

#include <memory>
#include <vector>

namespace crystalhold {

struct EquipModel;
struct TowerModel;

/// The loadout: the deck and the two items that the hero wears.
struct CharacterModel {
    static constexpr int deckSize = 5;
    static constexpr int emptySlot = -1;

    std::vector<int> towers;  ///< Tower ids, in slot order.
    int weaponInstanceId = emptySlot;
    int armorInstanceId = emptySlot;

    static CharacterModel CreateDummyData() { return {}; }

    // These look in the client copy, whichever record the loadout belongs to. Null for a slot that is empty or names
    // something that is not owned.
    std::shared_ptr<EquipModel> GetWeapon() const;
    std::shared_ptr<EquipModel> GetBody() const;
    std::shared_ptr<TowerModel> GetTower(int index) const;

    bool IsEquippedItemByInstanceId(int instanceId) const {
        return instanceId == weaponInstanceId || instanceId == armorInstanceId;
    }

    bool IsEqiuppedTower(int towerId) const;

    /// Empties the slot that holds the item; false when neither does.
    bool TakeOff(int instanceId);

    bool operator==(const CharacterModel&) const = default;
};

}  // namespace crystalhold
