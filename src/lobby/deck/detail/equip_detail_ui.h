#pragma once

#include <memory>
#include <vector>

#include "lobby/deck/detail/item_detail_ui.h"

namespace crystalhold {

struct EquipModel;

/// A weapon or an armour: its options, open up to its grade, and the price of its next level.
class EquipDetailUI : public ItemDetailUI {
public:
    Image* mainStatIcon = nullptr;
    std::vector<Text*> upgradeTextList;        ///< The options, by tier.
    std::vector<GameObject*> upgradeIconList;  ///< Their lock marks.
    GameObject* requireScrollRoot = nullptr;
    Text* requireScrollText = nullptr;

    /// `equip` is the client copy's own, so that it reflects every answer.
    void Init(std::shared_ptr<EquipModel> equip);

    void OnClickEquip() override;
    void OnClickUnequip() override;
    void OnClickUpgrade() override;
    void OnClickUpgradeAll() override;

private:
    void Redraw() override;

    std::shared_ptr<EquipModel> _equipModel;
};

}  // namespace crystalhold
