#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crystalhold {

/// The files shipped with the game, found by their path within the asset folder.
class Resources {
public:
    /// The folder `assets` beside the running executable.
    static std::filesystem::path DefaultFolder();

    /// Folders are searched in order, so a file in an earlier one stands in for the same file in a later one.
    static void SetFolders(std::vector<std::filesystem::path> folders);

    static std::optional<std::filesystem::path> FindFile(std::string_view fileName);

    /// The text asset at a resource path, which is stored under that path plus ".json".
    static std::optional<std::string> LoadText(std::string_view path);
};

}  // namespace crystalhold
