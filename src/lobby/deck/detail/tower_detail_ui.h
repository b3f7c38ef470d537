#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lobby/deck/detail/item_detail_ui.h"

namespace crystalhold {

class TowerUpgradeSlotUI;
struct TowerModel;

/// A tower: its attack, the price of its next level, and its five upgrades, which a bubble explains when tapped.
class TowerDetailUI : public ItemDetailUI {
public:
    Text* attackStatText = nullptr;
    GameObject* requireCardRoot = nullptr;
    Text* requireCardText = nullptr;
    std::vector<TowerUpgradeSlotUI*> upgradeList;

    /// The bubble, which is moved onto the slot that it explains.
    GameObject* upgradeInfoPanel = nullptr;
    Text* upgradeText = nullptr;

    /// `tower` is the client copy's own, so that it reflects every answer.
    void Init(std::shared_ptr<TowerModel> tower);

    /// Adding the tower to a full deck sends no request, but hands its id to `onClickChange`.
    void SetSwapTowerEvent(std::function<void(int)> onClickChange) { _onClickChange = std::move(onClickChange); }

    void OnClickEquip() override;
    void OnClickUnequip() override;
    void OnClickUpgrade() override;
    void OnClickUpgradeAll() override;
    void OnClickUgpradeInfo(const std::string& value, int index);

private:
    void Awake() override;
    void Redraw() override;

    std::shared_ptr<TowerModel> _towerModel;
    std::function<void(int)> _onClickChange;
};

}  // namespace crystalhold
