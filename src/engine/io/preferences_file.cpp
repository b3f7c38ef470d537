#include "engine/io/preferences_file.h"

#include <array>
#include <optional>
#include <vector>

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

/// The player reads this line, so it says what stopped the game in their words, and the system's words for why.
[[noreturn]] void Stop(std::string_view what, const std::error_code& reason) {
    throw std::runtime_error(
        fmt::format("{} ({}). The game has stopped and left its files as they were.", what, reason.message()));
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// The system releases the lock however the process ends, so a crash leaves nothing stale behind.
FileDescriptor LockFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Stop(fmt::format("The data folder {} cannot be made", folder.string()), error);

    FileDescriptor lock(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!lock) {
        const std::error_code reason = LastError();
        Stop(fmt::format("The data folder {} cannot be opened", folder.string()), reason);
    }
    // Other errors mean a file system without locks, which is no reason not to play.
    if (flock(lock.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("Another game is already running on the data folder " + folder.string());
    }
    return lock;
}

/// The whole file, or nothing when there is none. A file that is there but cannot be read stops the game: it may well
/// hold the player's progress, which a new player would overwrite.
std::optional<std::string> ReadIfPresent(const fs::path& file) {
    const FileDescriptor input(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!input && errno == ENOENT) return std::nullopt;
    std::string text;
    std::array<char, 1 << 16> block{};
    while (input) {
        const ssize_t got = read(input.get(), block.data(), block.size());
        if (got == 0) return text;
        if (got > 0) text.append(block.data(), got);
        if (got < 0 && errno != EINTR) break;
    }
    const std::error_code reason = LastError();
    Stop(fmt::format("The save {} cannot be read", file.string()), reason);
}

/// Empty when the text is not a JSON object: the file is damaged.
std::optional<Json> ParseObject(const std::string& text) {
    try {
        Json values = ParseJson(text);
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

/// Gives a file a second name, or a copy where the file system has no links. Empty, or why the copy failed.
std::error_code Duplicate(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::create_hard_link(from, to, error);
    if (error) fs::copy_file(from, to, error);
    return error;
}

}  // namespace

PreferencesFile::PreferencesFile(fs::path folder)
    : _folder(std::move(folder)),
      _current(_folder / "preferences.json"),
      _previous(_folder / "preferences.previous.json"),
      _lock(LockFolder(_folder)) {}

Json PreferencesFile::Load(Json& previous) {
    // Both files are read before either is kept aside, so that a stop leaves the folder as it was. Without a current
    // file the player starts afresh, and the previous one is not even read.
    previous = Json::object();
    const std::optional<std::string> text = ReadIfPresent(_current);
    if (!text) return Json::object();
    const std::optional<std::string> previousText = ReadIfPresent(_previous);
    std::optional<Json> values = ParseObject(*text);
    std::optional<Json> before = previousText ? ParseObject(*previousText) : std::nullopt;

    _isDamaged = !values;
    if (_isDamaged) KeepAside(_current);
    // A damaged previous file beside a whole current one goes at the next save, as it always did.
    if (_isDamaged && previousText && !before) KeepAside(_previous);
    if (before) previous = *before;
    if (values) return std::move(*values);
    return before ? std::move(*before) : Json::object();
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
    std::error_code ignored;
    for (int number = 1; aside.empty() || fs::exists(aside, ignored); ++number) {
        aside = _folder / fmt::format("preferences.unreadable-{}.json", number);
    }
    // The file keeps its old name too until a save replaces it: were it missing after a crash, the next start would
    // take that for a wish to start afresh and pass over the previous state. So it is never moved, only duplicated.
    if (const std::error_code error = Duplicate(file, aside)) {
        Stop(fmt::format("The save {} is damaged and cannot be kept aside in the data folder {}",
                         file.filename().string(), _folder.string()),
             error);
    }
    Log::Error(fmt::format("{} is damaged and was kept as {}", file.string(), aside.filename().string()));
}

// Best effort: the lack of a spare copy must not stop the save itself.
void PreferencesFile::KeepCurrentAsPrevious() const {
    const fs::path spare = _folder / "preferences.previous.tmp";
    std::error_code ignored;
    fs::remove(spare, ignored);
    if (!Duplicate(_current, spare)) fs::rename(spare, _previous, ignored);
}

}  // namespace crystalhold
