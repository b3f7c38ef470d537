#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "lobby/frame/panel_ui.h"

namespace crystalhold {

class TalentSlot;

/// The talent tab: a cell for each row of the table. It redraws when it is selected and after each of its requests.
class TalentPanelUI : public PanelUI {
public:
    Builder talentSlotPrefab;                ///< Makes an object with a TalentSlot.
    GameObject* talentSlotParent = nullptr;  ///< Lays the cells out in rows of `TalentUtil::columns`.

    /// Null outside the lobby.
    static TalentPanelUI* instance();

    void Init();
    void OnActivate() override { Init(); }
    void OnClickUpgradeSlot(const TalentSlot& slot);
    void OnClickReturnSlot(const TalentSlot& slot);

private:
    void Awake() override;
    void Start() override;

    Task<> RedrawAfter(Task<> request);

    std::vector<TalentSlot*> _slots;  ///< By talent id.
};

}  // namespace crystalhold
