#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Letter case and white space here are those of ASCII; other bytes pass through untouched.

namespace crystalhold {

constexpr char ToLower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

std::string_view Trim(std::string_view text);

/// Whether the text is empty or all white space.
inline bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

/// The pieces between the separators, empty ones included, so there is always at least one. They view `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Replaces from left to right and never looks at what it has put in. An empty `from` matches nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Empty unless the whole text is a decimal number that `T` can hold.
template <std::integral T = int>
std::optional<T> ParseInteger(std::string_view text) {
    T value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

}  // namespace crystalhold
