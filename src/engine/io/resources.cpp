/*
 * Finds game files by trying a list of folders in turn and reads text assets whole from the first
 * match; the list starts as the default folder alone until `SetFolders` replaces it.
 */
#include "engine/io/resources.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <SDL_filesystem.h>

#include "engine/core/run_scoped.h"

namespace crystalhold {
namespace {

struct AssetFolders {
    std::vector<std::filesystem::path> paths{Resources::DefaultFolder()};
};

}  // namespace

std::filesystem::path Resources::DefaultFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
    // Without a base path from SDL this is "./assets", relative to the working directory.
    return std::filesystem::path(base ? base.get() : ".") / "assets";
}

void Resources::SetFolders(std::vector<std::filesystem::path> folders) {
    // The default folder is searched afterwards only if `folders` names it.
    RunScoped<AssetFolders>().paths = std::move(folders);
}

std::optional<std::filesystem::path> Resources::FindFile(std::string_view fileName) {
    for (const auto& folder : RunScoped<AssetFolders>().paths) {
        // Taking the error here keeps the check from throwing, so a folder that cannot be read
        // counts as lacking the file and the search goes on.
        std::error_code unreadable;
        if (auto file = folder / fileName; std::filesystem::is_regular_file(file, unreadable)) return file;
    }
    return std::nullopt;
}

ResourceError Resources::Missing(std::string_view fileName) {
    return {fileName, "it is missing from " + DefaultFolder().string()};
}

std::optional<TextAsset> Resources::FindText(std::string_view path) {
    // Appended rather than swapped for an extension: "a.b" becomes "a.b.json".
    auto file = FindFile(std::string(path) + ".json");
    if (!file) return std::nullopt;
    std::ifstream stream(*file, std::ios::binary);
    if (!stream) throw ResourceError(*file, std::strerror(errno));
    std::ostringstream text;
    text << stream.rdbuf();
    return TextAsset{.file = std::move(*file), .text = std::move(text).str()};
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    std::optional<TextAsset> asset = FindText(path);
    if (!asset) return std::nullopt;
    return std::move(asset->text);
}

}  // namespace crystalhold
