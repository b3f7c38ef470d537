#pragma once

#include <string>

namespace crystalhold {

/// A stored file that the preferences found as they opened and duplicated under a name that nothing ever overwrites,
/// because a later save would have replaced it.
struct KeptFile {
    enum class Reason {
        CurrentDamaged,   ///< The current file was no JSON object; the previous one was read in its place.
        PreviousDamaged,  ///< The previous file was no JSON object, beside a whole current one.
        CurrentMissing,   ///< The previous file or a spare was there without a current one; the player starts afresh.
        CurrentLacking,   ///< The previous file held what the current one lacks, as their reader found; the player
                          ///< starts afresh.
    };

    Reason reason = Reason::CurrentDamaged;
    std::string file;  ///< Its name in the data folder, as "preferences.previous.json".
    std::string copy;  ///< The copy's name in the data folder, as "preferences.unreadable-1.json".

    bool operator==(const KeptFile&) const = default;
};

}  // namespace crystalhold
