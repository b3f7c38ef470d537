#pragma once

#include "foundation/links/battle_controls.h"

namespace crystalhold {

/// The battle's side of the controls: passes each on to the running stage.
class StageControls final : public BattleControls {
public:
    void SelectStage(int stageId) override;
    void ClearStage() override;
    void OpenUpgrade() override;
    void ChangeUpgrade() override;
};

}  // namespace crystalhold
