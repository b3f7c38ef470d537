#pragma once

#include <optional>
#include <vector>

#include "lobby/deck/inventory/sorting_type.h"
#include "lobby/frame/panel_ui.h"

namespace crystalhold {

class Animator;
class EquipListUI;
class SlotUI;
class Text;
class TowerListUI;

/// The deck tab: the loadout above, and below it the list of either the items or the towers owned. Any tile opens its
/// popup, except in swap mode, when a tap on a deck tile gives that place to the tower that waits for one.
class EquipPanelUI : public PanelUI {
public:
    SlotUI* weaponSlot = nullptr;
    SlotUI* bodySlot = nullptr;
    GameObject* weaponEmtpyIcon = nullptr;
    GameObject* bodyEmptyIcon = nullptr;
    std::vector<SlotUI*> towerSlotList;  ///< By deck position.
    GameObject* swapHint = nullptr;
    Animator* animator = nullptr;  ///< Plays "Event" at every redraw of the loadout.
    Text* attackText = nullptr;
    Text* hpText = nullptr;

    EquipListUI* equipListUI = nullptr;
    TowerListUI* towerListUI = nullptr;
    GameObject* equipOnObj = nullptr;
    GameObject* towerOnObj = nullptr;
    GameObject* mergeObj = nullptr;
    Text* sortText = nullptr;

    SortingType sortingType() const { return _sortingType; }
    /// Whether the list shown is that of the items.
    bool isEquip() const { return _isEquip; }

    void OnActivate() override;

    /// Redraws the loadout, which also ends swap mode.
    void OnDeckChanged();

    /// Changes to the other list, or without a sound to the one named.
    void OnClickInventoryType();
    void OnClickInventoryType(bool isEquip);
    void OnClickSort();
    static void OnClickMerge();
    void OnClickInvenSlot(SlotUI& slot);

    void StartTowerSwap(int towerId) { SetSwap(towerId); }
    void EndSwap() { SetSwap(std::nullopt); }

private:
    void OnEnable() override;
    void Start() override { StartTask(Init()); }

    Task<> Init();
    void SetToggle();
    void UpdateSortingState();
    void SetSwap(std::optional<int> towerId);
    void SwapTower(int towerId, int index);

    SortingType _sortingType = SortingType::Grade;
    bool _isEquip = true;
    std::optional<int> _selectedTowerId;  ///< In swap mode, the tower that waits for a place.
};

}  // namespace crystalhold
