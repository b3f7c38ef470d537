#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "foundation/assets/art_versions.h"

namespace crystalhold::bake {

/// The folders of one bake.
struct Job {
    std::filesystem::path source;
    std::filesystem::path output;
    /// Holds only what can be made again; it may be deleted at any time.
    std::filesystem::path cache;

    std::filesystem::path VersionFolder(int version) const { return output / fmt::format("Version{}", version); }
};

/// A fault in the sources, worded for whoever wrote them.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace crystalhold::bake
