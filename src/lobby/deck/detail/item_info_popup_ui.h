#pragma once

#include <functional>
#include <memory>

#include "lobby/widgets/popup_ui.h"

namespace crystalhold {

class EquipDetailUI;
class TowerDetailUI;
struct EquipModel;
struct TowerModel;

/// The popup of an owned item or tower, which shows one of its two detail views. There is one in a lobby.
class ItemInfoPopupUI : public PopupUI {
public:
    EquipDetailUI* equipDetailUI = nullptr;
    TowerDetailUI* towerDetailUI = nullptr;

    static ItemInfoPopupUI* instance();

    void Init(std::shared_ptr<EquipModel> equip);

    /// `onSwapTower` is told the tower's id when the player adds it to a deck that is full.
    void Init(std::shared_ptr<TowerModel> tower, std::function<void(int)> onSwapTower);

    void Close();

private:
    void Awake() override;
    void Open(bool forTower);
};

}  // namespace crystalhold
