#pragma once

#include "engine/core/game_object.h"
#include "foundation/tables/equip_data.h"

namespace crystalhold {

/// The badge on an item's tile that tells a weapon from an armour.
class EquipTypeImage : public Component {
public:
    GameObject* weaponImage = nullptr;
    GameObject* bodyImage = nullptr;

    void Init(EquipType type) const {
        object().SetActive(true);
        weaponImage->SetActive(type == EquipType::Weapon);
        bodyImage->SetActive(type != EquipType::Weapon);
    }
};

}  // namespace crystalhold
