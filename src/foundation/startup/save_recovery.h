#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/run_scoped.h"

namespace crystalhold {

/// What the start-up load took in place of the newest save as it was written, for the player to be told: the load of
/// the record fills it in, and `SaveRecoveryPopup` tells it.
struct SaveRecovery {
    enum class Cause {
        DamagedFile,       ///< The current file was no JSON object, and was kept aside.
        DamagedRecord,     ///< The record failed its hash, and was set aside in the preferences.
        UnreadableRecord,  ///< The record was no text, or missing beside its hash, or passed its hash and could not
                           ///< be read; it was set aside in the preferences.
        MissingFile,       ///< There was no current file, but a previous one, which was kept aside.
        MissingRecord,     ///< The current file held no record, but the previous one did, and was kept aside.
    };
    enum class Loaded {
        PreviousSave,  ///< The record of the save before the newest.
        NewGame,
    };

    Cause cause = Cause::DamagedFile;
    Loaded loaded = Loaded::NewGame;
    std::filesystem::path folder;  ///< The data folder, which holds what was kept aside.

    /// Empty when the newest save loaded as it was written, and when there was none.
    static std::optional<SaveRecovery>& current() { return RunScoped<std::optional<SaveRecovery>>(); }

    bool operator==(const SaveRecovery&) const = default;
};

}  // namespace crystalhold
