#pragma once

#include <optional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace crystalhold {

class MessageManager;
enum class StorageFault;

/// Tells the player in a toast when their progress cannot be saved, so that nobody plays on believing it safe: at the
/// first failure with its reason, again in each scene that they enter and at most once a minute of real time between
/// while the changes keep failing, and once when they are saved again. The newest of these toasts ends any other still
/// showing, so that the screen never says both; one whose scene ends before it has run out is told again in the next
/// scene, where the player is. It lasts for the run; the game goes on meanwhile.
class SaveNotice : public Component {
public:
    static constexpr double reminderSeconds = 60;

    /// The texts' keys, for the four reasons and the recovery.
    static std::string_view KeyOf(StorageFault fault);
    static constexpr std::string_view savedAgainKey = "save_saved_again";

private:
    struct Told {
        std::string_view key;
        double at = 0;  ///< Real time.
    };

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void OnSaveFailed(StorageFault fault);
    void OnSaveRecovered();
    /// False when the scene has no toasts to tell it with, or the text is missing.
    bool Tell(std::string_view key);

    /// Real time of the last toast of a failure; empty while the saves succeed, or before the player was told.
    std::optional<double> _toldAt;
    /// The toasts that told it last. Every scene has toasts of its own, so a new scene finds another and tells again.
    Handle<MessageManager> _toldWith;
    /// The last toast, while it would still show had its scene not ended.
    std::optional<Told> _lastTold;
};

}  // namespace crystalhold
