#pragma once

#include <vector>

#include "lobby/frame/panel_ui.h"

namespace crystalhold {

class DiaPurchaseItemUI;
class Text;

/// The store tab: the daily offers with the countdown to their renewal, and the summons. It keeps no state of its own,
/// and asks for the renewal when that comes due, also while another tab is shown.
class StorePanelUI : public PanelUI {
public:
    std::vector<DiaPurchaseItemUI*> dailyStoreItemList;
    Text* dailyStoreRefreshTime = nullptr;
    Text* dailyStoreRefreshCount = nullptr;
    GameObject* dailyStoreRefreshBtn = nullptr;

    void UpdateStore();
    void UpdateRefreshTime();

    /// Waits for the record, then draws the countdown and the offers.
    Task<> InitDailyStore();

    static void OnClickRefreshDailyStore();
    void OnClickDrawEquip(int num);
    void OnClickDrawTower(int num);

private:
    void OnEnable() override;
    void Start() override { StartTask(InitDailyStore()); }
    void OnDisable() override { _countdown.Reset(); }

    Task<> CountDown();
    Task<> UpdateDailyTime();

    Task<> _countdown;
};

}  // namespace crystalhold
