#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace crystalhold::bake {

std::string ReadFile(const std::filesystem::path& path);

/// Makes the folders on the way. An interrupted write leaves no partial file under that name.
void WriteFile(const std::filesystem::path& path, std::string_view content);

/// The files with that extension at any depth, in order of their paths. A missing folder holds none.
std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder, std::string_view extension);

}  // namespace crystalhold::bake
