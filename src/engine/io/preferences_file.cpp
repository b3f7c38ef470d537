#include "engine/io/preferences_file.h"

#include <fstream>
#include <optional>
#include <sstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>

#include "engine/core/log.h"

namespace crystalhold {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowLastError(const fs::path& file) {
    throw std::system_error(errno, std::generic_category(), file.string());
}

/// The system releases the lock however the process ends, so a crash leaves nothing stale behind.
FileDescriptor LockFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw std::system_error(error, "The data folder " + folder.string() + " cannot be made");

    FileDescriptor lock(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!lock) ThrowLastError(folder);
    // Other errors mean a file system without locks, which is no reason not to play.
    if (flock(lock.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("Another game is already running on the data folder " + folder.string());
    }
    return lock;
}

std::optional<Json> ReadObject(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    try {
        Json values = ParseJson(text.str());
        if (!values.is_object()) return std::nullopt;
        return values;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

void WriteToDisk(const fs::path& path, std::string_view text) {
    const FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!file) ThrowLastError(path);
    while (!text.empty()) {
        const ssize_t written = write(file.get(), text.data(), text.size());
        if (written < 0 && errno != EINTR) ThrowLastError(path);
        if (written > 0) text.remove_prefix(written);
    }
    if (fsync(file.get()) != 0) ThrowLastError(path);
}

/// Gives a file a second name, or a copy where the file system has no links.
bool Duplicate(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::create_hard_link(from, to, error);
    return !error || fs::copy_file(from, to, error);
}

}  // namespace

PreferencesFile::PreferencesFile(fs::path folder)
    : _folder(std::move(folder)),
      _current(_folder / "preferences.json"),
      _previous(_folder / "preferences.previous.json"),
      _lock(LockFolder(_folder)) {}

Json PreferencesFile::Load() {
    for (const fs::path& file : {_current, _previous}) {
        if (!fs::exists(file)) break;
        if (std::optional<Json> values = ReadObject(file)) return std::move(*values);
        KeepAside(file);
        _isDamaged = true;
    }
    return Json::object();
}

void PreferencesFile::Save(const Json& values) {
    const fs::path next = _folder / "preferences.tmp";
    try {
        WriteToDisk(next, WriteJson(values) + '\n');
        if (!_isDamaged) KeepCurrentAsPrevious();
        fs::rename(next, _current);
    } catch (const std::system_error&) {
        std::error_code ignored;
        fs::remove(next, ignored);
        throw;
    }
    _isDamaged = false;
    fsync(_lock.get());  // The folder itself, so that the rename survives a power cut.
}

void PreferencesFile::KeepAside(const fs::path& file) const {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = _folder / fmt::format("preferences.unreadable-{}.json", number);
    }
    // The file keeps its old name too until a save replaces it: were it missing after a crash, the next start would
    // take that for a wish to start afresh and pass over the previous state.
    if (!Duplicate(file, aside)) fs::rename(file, aside);
    Log::Error(fmt::format("{} is unreadable and was kept as {}", file.string(), aside.filename().string()));
}

// Best effort: the lack of a spare copy must not stop the save itself.
void PreferencesFile::KeepCurrentAsPrevious() const {
    const fs::path spare = _folder / "preferences.previous.tmp";
    std::error_code ignored;
    fs::remove(spare, ignored);
    if (Duplicate(_current, spare)) fs::rename(spare, _previous, ignored);
}

}  // namespace crystalhold
