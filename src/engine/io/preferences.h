#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/run_scoped.h"
#include "engine/io/kept_file.h"
#include "engine/text/json.h"

namespace crystalhold {

class PreferencesFile;

/// Why the values did not reach the disk, in the terms of what a person can do about it.
enum class StorageFault {
    NoSpace,     ///< The disk or the quota is full.
    NotAllowed,  ///< The folder or the file may not be written, or the file system is read-only.
    DiskFailed,  ///< Any other reason: an input or output error, a broken file system.
    InTheWay,    ///< A file or folder in the data folder stands where the save is to go, or a file where a folder is.
};

StorageFault StorageFaultOf(const std::error_code& error);

/// The texts and numbers that outlive a run, by key: `RunScoped<Preferences>()`.
///
/// They live in memory only until `Open` gives them a folder. The engine flushes them at the end of every frame and on
/// exit, so all the changes of one frame reach the disk together or not at all. A key that is absent or holds the other
/// kind of value reads as the fallback.
class Preferences {
public:
    Preferences();
    ~Preferences();

    /// Replaces all values by those stored in `folder`, which is made if need be, and stores them there from now on.
    /// Throws `std::runtime_error`, with a line fit for the player, when the folder is unusable or another game has it,
    /// or when a stored file is there but cannot be read; nothing in the folder has changed then. A damaged file is
    /// kept aside and the one before it read instead; a previous file without a current one is kept aside, and the
    /// values start empty.
    void Open(const std::filesystem::path& folder);

    /// The folder given to `Open`, made absolute then; empty before.
    const std::filesystem::path& folder() const { return _folder; }

    /// What `Open` found and kept aside in the folder, for whoever tells the player.
    const std::vector<KeptFile>& keptFiles() const { return _keptFiles; }

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    /// A text as the previous file held it at `Open`: the state before the newest one written, for whoever finds their
    /// value in the newest damaged. The fallback when there was no current file, or the previous one was damaged.
    std::string GetPreviousString(std::string_view key, std::string_view fallback = {}) const;

    /// The value as it is stored, whatever its kind, or null when there is none: for whoever must keep a value that is
    /// not of the kind it should be. The pointer lasts until the next change.
    const Json* Find(std::string_view key) const;
    /// The same, as the previous file held it at `Open`.
    const Json* FindPrevious(std::string_view key) const;

    /// Keeps the previous file aside, as `Open` keeps one without a current file, for whoever finds in it what the
    /// current one lacks: the saves to come would replace it. Throws `std::runtime_error`, with a line fit for the
    /// player, when it cannot be kept; then nothing more is written to the folder in this run.
    void KeepPreviousAside();

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    /// Any value, such as one that `Find` gave.
    void SetValue(std::string_view key, const Json& value);
    void DeleteKey(std::string_view key);

    /// Keeps every change in memory until `ReleaseWrites`, for whoever must read the stored files before a save may
    /// replace one: the first save turns the current file into the previous one, and a kill before the reader has
    /// kept what it needs aside would lose the older file's values.
    void HoldWrites() { _writesHeld = true; }
    /// Lets the next flush store the changes held so far.
    void ReleaseWrites() { _writesHeld = false; }

    /// Stores the values if any has changed, and waits for the disk; nothing while the writes are held. A failure is
    /// logged once, raises `saveFailed` and is left to the next flush, which stores all the values.
    void Flush();

    /// At every flush that could not store the changes: in every frame while the disk refuses them.
    Event<StorageFault> saveFailed;
    /// Once, at the first flush that stores the changes after one that could not.
    Event<> saveRecovered;

private:
    void Set(std::string_view key, Json value);

    std::unique_ptr<Json> _values;
    std::unique_ptr<Json> _previousValues;
    std::unique_ptr<PreferencesFile> _file;
    std::filesystem::path _folder;
    std::vector<KeptFile> _keptFiles;
    bool _changed = false;
    bool _lastFlushFailed = false;
    bool _writesHeld = false;
};

}  // namespace crystalhold
