#pragma once

#include "foundation/audio/volume_popup.h"

namespace crystalhold {

/// The battle's options: the volumes, and giving up. The time stands still while they are open.
class IngameOptionUI final : public VolumePopup {
public:
    void Open();

    /// Lets the time run again, unless a level-up choice or a build preview holds it.
    void Close();

    /// Ends the stage as lost.
    void OnCickBackToRobby();

private:
    void LateUpdate() override;
};

}  // namespace crystalhold
