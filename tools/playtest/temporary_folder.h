#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace crystalhold {

/// A new, empty folder, which is deleted with everything in it when this is destroyed.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "crystalhold-XXXXXX";
        if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("Cannot make a temporary folder at " + name);
        _path = name;
    }

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    ~TemporaryFolder() {
        std::error_code leftBehind;
        std::filesystem::remove_all(_path, leftBehind);
    }

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace crystalhold
