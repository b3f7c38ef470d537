#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/file_descriptor.h"
#include "engine/io/kept_file.h"
#include "engine/text/json.h"

namespace crystalhold {

/// The preferences on disk, in a data folder that no other game can use while this object lives.
///
///     preferences.json               the last state that was written in full; deleting it starts afresh
///     preferences.previous.json      the state before that one
///     preferences.unreadable-N.json  a file that was read and is no JSON object, kept for whoever wants to repair it
///     preferences.kept-N.json        a previous file that was found without a current one, kept for the same reason
///     preferences.previous.tmp       while a save is under way, the state that becomes the previous one
///
/// The first two are only ever replaced by a rename, so neither a crash nor a full disk can leave half of a state in
/// them, and a save that fails leaves both as they were. Nothing replaces or removes a kept file, and a file is kept
/// once: a start that finds it again, before a save has replaced it, takes the copy already there. A spare that a crash
/// left behind finishes its save when it holds the state before the current one, and goes when it holds no other.
class PreferencesFile {
public:
    /// Throws `std::runtime_error`, with a line fit for the player, when the folder cannot be made or is in use.
    explicit PreferencesFile(std::filesystem::path folder);

    /// The newest state that is whole, or an empty object; `previous` becomes the state in the previous file, or an
    /// empty object when there is no current file or the previous one is damaged. A damaged file, and a previous file
    /// or a spare without a current one, are kept aside first: the saves that follow would replace them. Throws
    /// `std::runtime_error`, with a line fit for the player, when a file is there but cannot be read or is no regular
    /// file, or one cannot be kept aside: going on would overwrite it. The folder is then as it was.
    Json Load(Json& previous);

    /// Keeps the previous file aside, as it is after `Load`, for a reader who finds in it what the current one lacks.
    /// Nothing when it was damaged or missing. Throws as `Load` does when it cannot be kept.
    void KeepPreviousAside();

    /// What `Load` and `KeepPreviousAside` kept aside, in the order they did so.
    const std::vector<KeptFile>& kept() const { return _kept; }

    /// Whether `Load` found the current file damaged and nothing has been saved since.
    bool isDamaged() const { return _isDamaged; }

    /// Done once the new state and the renames are on the disk. Throws `std::system_error` otherwise: then the stored
    /// state is as it was, or, when only the folder could not be synced, the new one in place but perhaps not on the
    /// disk, and the next save does not take it for the state before.
    void Save(const Json& values);

private:
    /// `text` is what the file holds; a copy of that kind that holds the same is taken rather than made again. `kind`
    /// names the copy: "unreadable" or "kept".
    void KeepAside(const std::filesystem::path& file, std::string_view text, std::string_view kind,
                   KeptFile::Reason reason);
    /// For a spare beside a current file, which holds `spareText`: `spared` is its state when that is whole and other
    /// than the current one, which then becomes the previous file and `before`.
    void FinishCutSave(const std::string& spareText, std::optional<Json> spared, std::optional<Json>& before);
    bool MakeSpare() const;

    std::filesystem::path _folder;
    std::filesystem::path _current;
    std::filesystem::path _previous;
    std::filesystem::path _spare;
    FileDescriptor _lock;
    std::vector<KeptFile> _kept;
    std::vector<std::string> _made;            ///< The copies that this `Load` made, which a stop removes again.
    std::optional<std::string> _previousText;  ///< What the previous file holds after `Load`, when it is whole.
    bool _isDamaged = false;
    bool _unsynced = false;  ///< The last save's renames may not be on the disk.
};

}  // namespace crystalhold
