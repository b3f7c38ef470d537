#include "engine/io/preferences_file.h"

#include <array>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <sys/stat.h>

#include "engine/core/log.h"
#include "engine/io/storage_stop.h"

namespace crystalhold {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowLastError(const fs::path& file) {
    // Read before anything else runs: making the text may itself set errno.
    const int error = errno;
    throw std::system_error(error, std::generic_category(), file.string());
}

/// The player reads this line, so it says what stopped the game in their words, and the system's words for why.
[[noreturn]] void Stop(StorageStop::Kind kind, const fs::path& path, const fs::path& folder, std::string_view what,
                       const std::error_code& reason) {
    throw StorageStop(
        kind, path, folder, reason,
        fmt::format("{} ({}). The game has stopped and left its files as they were.", what, reason.message()));
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// Why a file could not be made, and the file that the reason is about: the one that was read, or the one written.
struct FileError {
    std::error_code reason;
    fs::path file;

    explicit operator bool() const { return static_cast<bool>(reason); }
};

/// Waits until the folder's names, as renames and new links left them, are on the disk: until then a power cut may
/// bring back the names as they were before.
void SyncFolder(const FileDescriptor& folder, const fs::path& path) {
    if (fsync(folder.get()) != 0) ThrowLastError(path);
}

/// The reason for a save that is a pipe, a device or a socket, which no error number of the system gives.
class NotRegularCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "preferences"; }
    std::string message(int /*condition*/) const override { return "Not a regular file"; }
};

std::error_code NotARegularFile() {
    static const NotRegularCategory category;
    return {1, category};
}

/// The system releases the lock however the process ends, so a crash leaves nothing stale behind.
FileDescriptor LockFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        Stop(StorageStop::Kind::FolderNotMade, folder, folder,
             fmt::format("The data folder {} cannot be made", folder.string()), error);
    }

    FileDescriptor lock(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!lock) {
        const std::error_code reason = LastError();
        Stop(StorageStop::Kind::FolderNotOpened, folder, folder,
             fmt::format("The data folder {} cannot be opened", folder.string()), reason);
    }
    // Other errors mean a file system without locks, which is no reason not to play.
    if (flock(lock.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw StorageStop(StorageStop::Kind::FolderInUse, folder, folder, {},
                          "Another game is already running on the data folder " + folder.string());
    }
    return lock;
}

/// A file opened to be read, or why it cannot be read as a save. Opening does not wait for a writer, as it would for
/// ever on a named pipe, and what is no regular file is refused: a device can be read without end. A link to a regular
/// file is followed.
FileDescriptor OpenToRead(const fs::path& file, std::error_code& error) {
    FileDescriptor input(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat about{};
    if (!input || fstat(input.get(), &about) != 0) {
        error = LastError();
    } else if (S_ISDIR(about.st_mode)) {
        error = std::make_error_code(std::errc::is_a_directory);
    } else if (!S_ISREG(about.st_mode)) {
        error = NotARegularFile();
    } else {
        return input;
    }
    return {};
}

/// The rest of an open file, or why it cannot be read.
std::string ReadAll(const FileDescriptor& input, std::error_code& error) {
    std::string text;
    std::array<char, 1 << 16> block{};
    while (true) {
        const ssize_t got = read(input.get(), block.data(), block.size());
        if (got == 0) return text;
        if (got > 0) text.append(block.data(), got);
        if (got < 0 && errno != EINTR) {
            error = LastError();
            return text;
        }
    }
}

/// The whole file, or nothing when there is none. A file that is there but cannot be read stops the game: it may well
/// hold the player's progress, which a new player would overwrite.
std::optional<std::string> ReadIfPresent(const fs::path& file) {
    std::error_code error;
    const FileDescriptor input = OpenToRead(file, error);
    if (error == std::errc::no_such_file_or_directory) return std::nullopt;
    if (!error) {
        std::string text = ReadAll(input, error);
        if (!error) return text;
    }
    Stop(StorageStop::Kind::SaveUnreadable, file, file.parent_path(),
         fmt::format("The save {} cannot be read", file.string()), error);
}

/// Whether the name itself is a regular file, and no link.
bool IsPlainFile(const fs::path& file) {
    struct stat about{};
    return lstat(file.c_str(), &about) == 0 && S_ISREG(about.st_mode);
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

/// Whether the file is a regular one, not a link, that holds exactly this text.
bool HoldsExactly(const fs::path& file, std::string_view text) {
    const FileDescriptor input(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    struct stat about{};
    if (!input || fstat(input.get(), &about) != 0 || !S_ISREG(about.st_mode) ||
        std::cmp_not_equal(about.st_size, text.size())) {
        return false;
    }
    std::error_code error;
    return ReadAll(input, error) == text && !error;
}

/// Writes the whole text and waits for the disk. Empty, or why not.
std::error_code WriteAll(const FileDescriptor& output, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(output.get(), text.data(), text.size());
        if (written < 0 && errno != EINTR) return LastError();
        // Nothing written and no reason given, which a working disk never does: trying again would never end.
        if (written == 0) return std::make_error_code(std::errc::io_error);
        if (written > 0) text.remove_prefix(written);
    }
    if (fsync(output.get()) != 0) return LastError();
    return {};
}

/// A new file of that name, which is only ever the game's own: a leftover, or a link that would lead the text outside
/// the data folder, is removed first, and a folder is never removed. On a failure no part of the file is left.
void WriteToDisk(const fs::path& path, std::string_view text) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT && errno != EISDIR) ThrowLastError(path);
    const FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file) ThrowLastError(path);
    if (const std::error_code error = WriteAll(file, text)) {
        unlink(path.c_str());
        throw std::system_error(error, path.string());
    }
}

/// A new file whose text is on the disk before anyone relies on it. Empty, or why not; then no part of it is left.
FileError WriteNewToDisk(const fs::path& to, std::string_view text) {
    // Never through a name that is taken, by a link to nowhere too.
    const FileDescriptor output(open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!output) return {LastError(), to};
    const std::error_code error = WriteAll(output, text);
    if (error) unlink(to.c_str());
    return {error, to};
}

FileError CopyToDisk(const fs::path& from, const fs::path& to) {
    std::error_code error;
    const FileDescriptor input = OpenToRead(from, error);
    if (error) return {error, from};
    const std::string text = ReadAll(input, error);
    if (error) return {error, from};
    return WriteNewToDisk(to, text);
}

/// Gives a file a second name, or a copy where the file system has no links. Empty, or why neither was made:
/// `file_exists` when the name is taken, by a link to nowhere too. A symbolic link is copied, not linked: a second
/// name would be one more link to a file elsewhere, which may change or go with the drive that holds it.
FileError Duplicate(const fs::path& from, const fs::path& to) {
    struct stat about{};
    if (lstat(from.c_str(), &about) == 0 && S_ISLNK(about.st_mode)) return CopyToDisk(from, to);
    if (link(from.c_str(), to.c_str()) == 0) return {};
    if (errno == EEXIST) return {LastError(), to};
    return CopyToDisk(from, to);
}

}  // namespace

PreferencesFile::PreferencesFile(fs::path folder)
    : _folder(std::move(folder)),
      _current(_folder / "preferences.json"),
      _previous(_folder / "preferences.previous.json"),
      _spare(_folder / "preferences.previous.tmp"),
      _lock(LockFolder(_folder)) {}

Json PreferencesFile::Load(Json& previous) {
    // All the files are read before any is kept aside, so that a stop leaves the folder as it was. The game makes its
    // spare only as a plain file: anything else at that name, a link, a pipe or a folder, is none of its states, is
    // not read and no reason to stop, and the next save removes it if it can.
    previous = Json::object();
    _kept.clear();
    _made.clear();
    _previousText.reset();
    const std::optional<std::string> text = ReadIfPresent(_current);
    const std::optional<std::string> previousText = ReadIfPresent(_previous);
    const std::optional<std::string> spareText = IsPlainFile(_spare) ? ReadIfPresent(_spare) : std::nullopt;
    std::optional<Json> values = text ? ParseObject(*text) : std::nullopt;
    std::optional<Json> before = previousText ? ParseObject(*previousText) : std::nullopt;
    std::optional<Json> spared = spareText ? ParseObject(*spareText) : std::nullopt;

    if (!text) {
        // The player starts afresh, as deleting the current file asks. The second save would replace the previous
        // file, and the current one may have been lost rather than deleted, so the previous one is kept first; and so
        // is a spare, which the next save would remove.
        if (previousText)
            KeepAside(_previous, *previousText, before ? "kept" : "unreadable", KeptFile::Reason::CurrentMissing);
        if (spareText) KeepAside(_spare, *spareText, spared ? "kept" : "unreadable", KeptFile::Reason::CurrentMissing);
        return Json::object();
    }
    _isDamaged = !values;
    if (_isDamaged) KeepAside(_current, *text, "unreadable", KeptFile::Reason::CurrentDamaged);
    if (previousText && !before) KeepAside(_previous, *previousText, "unreadable", KeptFile::Reason::PreviousDamaged);
    if (before) _previousText = previousText;
    // What the files hold decides, not their bytes: a copy cut just before its last line's end is the same state.
    if (spareText) FinishCutSave(*spareText, spared == values ? std::nullopt : std::move(spared), before);
    if (before) previous = *before;
    if (values) return std::move(*values);
    return before ? std::move(*before) : Json::object();
}

void PreferencesFile::KeepPreviousAside() {
    if (_previousText) KeepAside(_previous, *_previousText, "kept", KeptFile::Reason::CurrentLacking);
}

void PreferencesFile::Save(const Json& values) {
    const fs::path next = _folder / "preferences.tmp";
    WriteToDisk(next, WriteJson(values) + '\n');
    // The current state becomes the previous one only once the new one has taken its place, so that a failure costs
    // neither. A damaged current file is kept aside already, and is no state to go back to; nor is one that a save
    // renamed without reaching the disk, which would only push the state before it out of the previous file.
    const bool spared = !_isDamaged && !_unsynced && MakeSpare();
    try {
        fs::rename(next, _current);
    } catch (const std::system_error&) {
        // Only what this save made goes: whatever stands in the way is left as it was.
        unlink(next.c_str());
        if (spared) unlink(_spare.c_str());
        throw;
    }
    // The new state is in place: an older previous file is no reason to fail the save.
    std::error_code error;
    if (spared) fs::rename(_spare, _previous, error);
    if (error) {
        unlink(_spare.c_str());
        Log::ErrorOnce(fmt::format("The state before a save cannot take the place of {} ({}), so it stays as it was",
                                   _previous.string(), error.message()));
    }
    _isDamaged = false;
    // Until the renames are on the disk, a power cut may bring back the state before without a word: the save is not
    // done, and the next one writes the same state again.
    _unsynced = true;
    SyncFolder(_lock, _folder);
    _unsynced = false;
}

void PreferencesFile::FinishCutSave(const std::string& spareText, std::optional<Json> spared,
                                    std::optional<Json>& before) {
    const std::string spare = _spare.filename().string();
    if (!spared) {
        // A save cut before it replaced anything, the copy whole or not: the current file holds the same state.
        unlink(_spare.c_str());
        Log::Info(fmt::format("{} was left by a save cut short before it replaced anything, and was removed", spare));
        return;
    }
    // A save cut between its two renames: its new state is the current file, and this is the state before it, which
    // takes the place of the one before that, as the save would have done.
    std::error_code error;
    fs::rename(_spare, _previous, error);
    if (error) {
        Log::Warning(fmt::format("{} was left by a save cut short, and cannot become {} ({})", spare,
                                 _previous.filename().string(), error.message()));
    } else if (fsync(_lock.get()) != 0) {
        // The next save renames and syncs again, and fails while the disk does.
        Log::Warning(
            fmt::format("{} was left by a save cut short between its renames, and is now {}, which may not "
                        "be on the disk yet ({})",
                        spare, _previous.filename().string(), LastError().message()));
    } else {
        Log::Warning(fmt::format("{} was left by a save cut short between its renames, and is now {}", spare,
                                 _previous.filename().string()));
    }
    if (!error) _previousText = spareText;
    before = std::move(spared);
}

void PreferencesFile::KeepAside(const fs::path& file, std::string_view text, std::string_view kind,
                                KeptFile::Reason reason) {
    // While saves keep failing, each start finds the same file again, and one copy of it is enough.
    std::string copy;
    bool keptBefore = false;
    // A save of this run may have replaced the file since it was read, when nothing held the writes until the file
    // was kept: then the copy is made from the text as it was read.
    const bool unchanged = HoldsExactly(file, text);
    FileError error{std::make_error_code(std::errc::file_exists), {}};
    for (int number = 1; error.reason == std::errc::file_exists && !keptBefore; ++number) {
        copy = fmt::format("preferences.{}-{}.json", kind, number);
        error = unchanged ? Duplicate(file, _folder / copy) : WriteNewToDisk(_folder / copy, text);
        keptBefore = error.reason == std::errc::file_exists && HoldsExactly(_folder / copy, text);
    }
    if (keptBefore) error = {};
    // The new name must be on the disk before a save replaces the old one.
    if (!error && !keptBefore && fsync(_lock.get()) != 0) {
        error = {LastError(), _folder};
        unlink((_folder / copy).c_str());
    }
    // The file keeps its old name too until a save replaces it: were it missing after a crash, the next start would
    // take that for a wish to start afresh and pass over the previous state. So it is never moved, only duplicated.
    const bool damaged = reason == KeptFile::Reason::CurrentDamaged || reason == KeptFile::Reason::PreviousDamaged;
    if (error) {
        for (const std::string& made : _made) unlink((_folder / made).c_str());
        Stop(damaged ? StorageStop::Kind::DamagedSaveNotKept : StorageStop::Kind::SaveNotKept, file.filename(), _folder,
             fmt::format("The save {} {}cannot be kept aside in the data folder {}", file.filename().string(),
                         damaged ? "is damaged and " : "", _folder.string()),
             error.reason);
    }
    if (!keptBefore) _made.push_back(copy);
    const std::string_view when = keptBefore ? " already" : "";
    if (damaged) {
        Log::Error(fmt::format("{} is damaged and was kept as {}{}", file.string(), copy, when));
    } else if (reason == KeptFile::Reason::CurrentLacking) {
        Log::Warning(fmt::format("{} held what {} lacks, so the game starts afresh; it was kept as {}{}", file.string(),
                                 _current.filename().string(), copy, when));
    } else {
        Log::Warning(fmt::format("{} was there without {}, so the game starts afresh; it was kept as {}{}",
                                 file.string(), _current.filename().string(), copy, when));
    }
    _kept.push_back({reason, file.filename().string(), copy});
}

// Best effort: the lack of a spare copy must not stop the save itself, but it costs the previous state, so it is told.
bool PreferencesFile::MakeSpare() const {
    unlink(_spare.c_str());  // A folder stays, and then there is no spare.
    const FileError error = Duplicate(_current, _spare);
    if (error && error.reason != std::errc::no_such_file_or_directory) {
        // The file named is the one in the way: the current one when it cannot be read, a folder here otherwise.
        const std::string_view verb = error.file == _current ? "read from" : "kept as";
        Log::ErrorOnce(fmt::format("The state before a save cannot be {} {} ({}), so {} stays as it was", verb,
                                   error.file.string(), error.reason.message(), _previous.filename().string()));
    }
    return !error;
}

}  // namespace crystalhold
