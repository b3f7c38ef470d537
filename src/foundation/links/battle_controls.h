#pragma once

#include "foundation/links/link.h"

namespace crystalhold {

/// What the title screen and the debug options can do to the battle.
class BattleControls : public Link<BattleControls> {
public:
    /// Chooses the stage that the battle scene plays when it is next loaded.
    virtual void SelectStage(int /*stageId*/) {}

    // The rest do nothing unless a battle is running.

    /// Ends the stage as won.
    virtual void ClearStage() {}
    /// Adds one level-up choice.
    virtual void OpenUpgrade() {}
    /// Draws the open level-up choice anew.
    virtual void ChangeUpgrade() {}
};

}  // namespace crystalhold
