#pragma once

#include <filesystem>

#include "engine/io/file_descriptor.h"
#include "engine/text/json.h"

namespace crystalhold {

/// The preferences on disk, in a data folder that no other game can use while this object lives.
///
///     preferences.json               the last state that was written in full; deleting it starts afresh
///     preferences.previous.json      the state before that one
///     preferences.unreadable-N.json  a file that was read and is no JSON object, kept for whoever wants to repair it
///
/// The first is only ever replaced by a rename, so neither a crash nor a full disk can leave half of a state in it.
class PreferencesFile {
public:
    /// Throws `std::runtime_error`, with a line fit for the player, when the folder cannot be made or is in use.
    explicit PreferencesFile(std::filesystem::path folder);

    /// The newest state that is whole, or an empty object; `previous` becomes the state in the previous file, or an
    /// empty object when there is no current file or the previous one is damaged. Throws `std::runtime_error`, with a
    /// line fit for the player, when a file is there but cannot be read, or a damaged one cannot be kept aside: going
    /// on would overwrite it. The folder is then as it was.
    Json Load(Json& previous);

    /// Whether `Load` found the current file damaged and nothing has been saved since.
    bool isDamaged() const { return _isDamaged; }

    /// Throws `std::system_error`, and then the stored state is as it was.
    void Save(const Json& values);

private:
    void KeepAside(const std::filesystem::path& file) const;
    void KeepCurrentAsPrevious() const;

    std::filesystem::path _folder;
    std::filesystem::path _current;
    std::filesystem::path _previous;
    FileDescriptor _lock;
    bool _isDamaged = false;
};

}  // namespace crystalhold
