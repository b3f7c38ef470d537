#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace crystalhold {

/// A new, empty folder that goes away with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "crystalhold-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder can be made");
        _path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& path() const { return _path; }

    /// Makes the folders on the way too.
    void Write(const std::filesystem::path& file, std::string_view text) const {
        std::filesystem::create_directories((_path / file).parent_path());
        std::ofstream(_path / file, std::ios::binary) << text;
    }

    /// Empty for a missing file.
    std::string Read(const std::filesystem::path& file) const {
        std::ostringstream text;
        text << std::ifstream(_path / file, std::ios::binary).rdbuf();
        return text.str();
    }

private:
    std::filesystem::path _path;
};

}  // namespace crystalhold
