#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace crystalhold {

/// A file of the game's own that is missing or damaged. The message is "<file>: <what is wrong with it>", for a
/// sentence of the reader's to hold.
class ResourceError : public std::runtime_error {
public:
    ResourceError(const std::filesystem::path& file, std::string_view reason)
        : std::runtime_error(file.string() + ": " + std::string(reason)) {}
};

/// A text asset, and the file that it was read from.
struct TextAsset {
    std::filesystem::path file;
    std::string text;
};

/// The files shipped with the game, found by their path within the asset folder.
class Resources {
public:
    /// The folder `assets` beside the running executable.
    static std::filesystem::path DefaultFolder();

    /// Folders are searched in order, so a file in an earlier one stands in for the same file in a later one.
    static void SetFolders(std::vector<std::filesystem::path> folders);

    static std::optional<std::filesystem::path> FindFile(std::string_view fileName);

    /// The error for a file that no folder holds, which names the folder where it belongs.
    static ResourceError Missing(std::string_view fileName);

    /// The text asset at a resource path, which is stored under that path plus ".json"; none when it is missing.
    /// Throws `ResourceError` when it is there and cannot be read.
    static std::optional<TextAsset> FindText(std::string_view path);
    static std::optional<std::string> LoadText(std::string_view path);
};

}  // namespace crystalhold
