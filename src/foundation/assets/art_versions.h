#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>

namespace crystalhold {

/// The art sets, by the numbers that the flags, the resource folders ("Version1") and the baker give them.
inline constexpr std::array artVersions{1, 2, 3};

/// Whether `text` names an art set in decimal digits alone: "2", not " 2" or "2.0".
inline bool IsArtVersion(std::string_view text) {
    int version = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), version);
    return error == std::errc{} && end == text.data() + text.size() &&
           std::ranges::find(artVersions, version) != artVersions.end();
}

/// The art sets for a sentence: "1, 2 or 3".
inline std::string ArtVersionsInWords() {
    std::string words;
    for (std::size_t i = 0; i < artVersions.size(); ++i) {
        if (i > 0) words += i + 1 == artVersions.size() ? " or " : ", ";
        words += std::to_string(artVersions[i]);
    }
    return words;
}

}  // namespace crystalhold
