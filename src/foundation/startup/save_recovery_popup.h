#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "foundation/startup/save_recovery.h"
#include "foundation/toasts/message_manager.h"

namespace crystalhold {

class Canvas;
class Text;

/// Tells the player, once in a run, when the start-up load took something other than the newest save as it was
/// written: what happened, what was loaded instead, and the folder where the copy set aside is kept. It comes once the
/// player is loaded, over whichever screen is up, stays across scenes, and goes with a tap. The log gets the same
/// words. It lasts for the run.
class SaveRecoveryPopup : public Component {
public:
    static constexpr std::string_view titleKey = "save_recovery_title";
    static constexpr std::string_view closeKey = "save_recovery_close";

    Canvas* popup = nullptr;
    Text* message = nullptr;
    Text* folder = nullptr;

    static SaveRecoveryPopup* Instance();

    /// What happened, what was loaded, and where the copy is, in the player's language; the folder follows it.
    static std::string MessageOf(const SaveRecovery& recovery);

    void Show(const SaveRecovery& recovery);
    void Close();

private:
    void Awake() override;

    Task<> ShowOnceLoaded();

    /// The toasts stand in front of it: that of a save that fails, which may well come now, would hide its words.
    std::optional<MessageManager::Hold> _toastHold;
};

}  // namespace crystalhold
