#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace crystalhold {

/// Why the data folder or a save in it cannot be used at all, so that the game stops before it changes anything there.
/// `what()` is the line in English, for the log; the rest lets a game say the same in the player's language.
class StorageStop : public std::runtime_error {
public:
    enum class Kind {
        NoFolderKnown,       ///< The system names no place for the data; `path` is empty.
        UsualFolderNotMade,  ///< The system's place for the data cannot be made.
        FolderNotMade,       ///< The folder given cannot be made.
        FolderNotOpened,     ///< The folder is there, but cannot be opened.
        FolderInUse,         ///< Another game has the folder; `reason` is empty.
        SaveUnreadable,      ///< A stored file is there, but cannot be read or is no regular file.
        SaveNotKept,         ///< A stored file that a save would replace cannot be kept aside.
        DamagedSaveNotKept,  ///< The same for a stored file that is damaged.
    };

    /// `path` is the folder, or for a save the file: its name alone when the line names the folder too.
    StorageStop(Kind kind, std::filesystem::path path, std::filesystem::path folder, std::error_code reason,
                const std::string& line)
        : std::runtime_error(line), _kind(kind), _path(std::move(path)), _folder(std::move(folder)), _reason(reason) {}

    Kind kind() const { return _kind; }
    const std::filesystem::path& path() const { return _path; }
    const std::filesystem::path& folder() const { return _folder; }
    const std::error_code& reason() const { return _reason; }

private:
    Kind _kind;
    std::filesystem::path _path;
    std::filesystem::path _folder;
    std::error_code _reason;
};

}  // namespace crystalhold
