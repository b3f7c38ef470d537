/*
 * Keeps the preferences as one JSON object in memory, which the getters read and the setters
 * change, and writes it whole through a `PreferencesFile` when flushed. A setter marks a change
 * only when the stored value differs, and `Flush` does nothing without that mark. A second object
 * holds the values of the previous file and is filled by `Open` alone. With no file open, values
 * can still be set and read but are not stored: so it is before `Open`, after an `Open` that threw
 * and after a failed `KeepPreviousAside`.
 */
#include "engine/io/preferences.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/preferences_file.h"

namespace crystalhold {
namespace {

const Json* FindIn(const Json& values, std::string_view key) {
    const auto stored = values.find(key);
    return stored != values.end() ? &*stored : nullptr;
}

template <class T>
T Get(const Json& values, std::string_view key, T fallback) {
    const auto stored = values.find(key);
    // A stored null counts as absent here, whereas `FindIn` still gives a pointer to it.
    if (stored == values.end() || stored->is_null()) return fallback;
    try {
        T value{};
        ReadValue(*stored, value);
        return value;
    } catch (const JsonError&) {
        return fallback;
    }
}

}  // namespace

// The tests compare with portable conditions, not raw numbers: EROFS gives `NotAllowed`, ENOTDIR
// gives `InTheWay`, and EIO, which no test names, falls through to `DiskFailed`.
StorageFault StorageFaultOf(const std::error_code& error) {
    // std::errc has no name for a full quota, so the system's category does not map it to the portable one; and a bare
    // number would match other categories' codes too.
    const bool quotaExceeded = error == std::error_condition(EDQUOT, std::generic_category()) ||
                               error == std::error_code(EDQUOT, std::system_category());
    if (error == std::errc::no_space_on_device || quotaExceeded) return StorageFault::NoSpace;
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
        error == std::errc::read_only_file_system) {
        return StorageFault::NotAllowed;
    }
    if (error == std::errc::is_a_directory || error == std::errc::file_exists || error == std::errc::not_a_directory) {
        return StorageFault::InTheWay;
    }
    return StorageFault::DiskFailed;
}

Preferences::Preferences()
    : _values(std::make_unique<Json>(Json::object())), _previousValues(std::make_unique<Json>(Json::object())) {}

// Defined here because the header only declares `PreferencesFile`, and its `unique_ptr` needs the
// complete type to delete it.
Preferences::~Preferences() = default;

void Preferences::Open(const std::filesystem::path& folder) {
    // The old file holds the folder's lock, so it must go first, or opening the same folder again
    // would find it in use. If the load then throws, the values stay as they were, in memory only.
    _file.reset();
    auto file = std::make_unique<PreferencesFile>(folder);
    Json previous;
    *_values = file->Load(previous);
    *_previousValues = std::move(previous);
    // The next flush replaces what was kept aside, so that the next start does not keep it again.
    _changed = file->isDamaged() || !file->kept().empty();
    _keptFiles = file->kept();
    _folder = std::filesystem::absolute(folder);
    _file = std::move(file);
}

void Preferences::Set(std::string_view key, Json value) {
    // An absent key is created here as null, which equals no text or number, so a first set counts
    // as a change.
    Json& stored = (*_values)[std::string(key)];
    if (stored == value) return;
    stored = std::move(value);
    _changed = true;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get(*_values, key, std::string(fallback));
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(*_values, key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(*_values, key, fallback);
}

std::string Preferences::GetPreviousString(std::string_view key, std::string_view fallback) const {
    return Get(*_previousValues, key, std::string(fallback));
}

const Json* Preferences::Find(std::string_view key) const {
    return FindIn(*_values, key);
}

const Json* Preferences::FindPrevious(std::string_view key) const {
    return FindIn(*_previousValues, key);
}

void Preferences::KeepPreviousAside() {
    if (!_file) return;
    try {
        _file->KeepPreviousAside();
    } catch (const std::runtime_error&) {
        // The next save would replace the file that could not be kept.
        _file.reset();
        throw;
    }
    _keptFiles = _file->kept();
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetValue(std::string_view key, const Json& value) {
    Set(key, value);
}

void Preferences::DeleteKey(std::string_view key) {
    if (_values->erase(std::string(key)) > 0) _changed = true;
}

void Preferences::Flush() {
    // `_changed` survives this return, so the first flush after `ReleaseWrites` stores all that
    // has gathered.
    if (!_changed || !_file || _writesHeld) return;
    try {
        _file->Save(*_values);
    } catch (const std::system_error& error) {
        // Every frame tries again, and one line is enough.
        if (!_lastFlushFailed) Log::Error(std::string("The preferences could not be saved: ") + error.what());
        _lastFlushFailed = true;
        saveFailed.Raise(StorageFaultOf(error.code()));
        // `_changed` is still set, so the next flush saves again, even if the new file took its
        // place but the folder could not be synced.
        return;
    }
    // Cleared before `saveRecovered` is raised, so a value that a handler sets is marked for the
    // next flush.
    _changed = false;
    if (std::exchange(_lastFlushFailed, false)) {
        Log::Info("The preferences are saved again");
        saveRecovered.Raise();
    }
}

}  // namespace crystalhold
