#pragma once

#include <optional>
#include <string_view>

#include "engine/core/component.h"

namespace crystalhold {

enum class StorageFault;

/// Tells the player in a toast when their progress cannot be saved, so that nobody plays on believing it safe: at the
/// first failure with its reason, again at most once a minute of real time while the changes keep failing, and once
/// when they are saved again. It lasts for the run; the game goes on meanwhile.
class SaveNotice : public Component {
public:
    static constexpr double reminderSeconds = 60;

    /// The texts' keys, for the three reasons and the recovery.
    static std::string_view KeyOf(StorageFault fault);
    static constexpr std::string_view savedAgainKey = "save_saved_again";

private:
    void Awake() override;
    void OnEnable() override;

    void OnSaveFailed(StorageFault fault);
    void OnSaveRecovered();

    /// Real time of the last toast of a failure; empty while the saves succeed, or before the player was told.
    std::optional<double> _toldAt;
};

}  // namespace crystalhold
