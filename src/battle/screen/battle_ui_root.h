#pragma once

#include "battle/screen/battle_inventory_ui.h"
#include "battle/screen/battle_result_ui.h"
#include "battle/screen/controller_ui.h"
#include "battle/screen/level_up_ui.h"
#include "battle/screen/top_ui.h"

namespace crystalhold {

/// The panels of one art version.
struct UIVersion {
    TopUI* topUI = nullptr;
    ControllerUI* controllerUI = nullptr;
    BattleInventoryUI* inventoryUI = nullptr;
    LevelUpUI* levelUpUI = nullptr;
    BattleResultUI* resultUI = nullptr;
};

/// The battle screen. It shows the panels of the current art version and hands them to the stage. The other versions
/// may be left empty.
class BattleUIRoot final : public Component {
public:
    UIVersion version1;
    UIVersion version2;
    UIVersion version3;
    GameObject* version1Root = nullptr;
    GameObject* version2Root = nullptr;
    GameObject* version3Root = nullptr;

    const UIVersion& GetCurrentVersion() const;

    TopUI& topUI() const { return *GetCurrentVersion().topUI; }
    ControllerUI& controllerUI() const { return *GetCurrentVersion().controllerUI; }
    BattleInventoryUI& inventoryUI() const { return *GetCurrentVersion().inventoryUI; }
    LevelUpUI& levelUpUI() const { return *GetCurrentVersion().levelUpUI; }
    BattleResultUI& resultUI() const { return *GetCurrentVersion().resultUI; }

private:
    void Awake() override;
};

}  // namespace crystalhold
