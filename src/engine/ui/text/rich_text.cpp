/*
 * Splits marked-up text into code points, each with the colour in force there. ParseRichText takes
 * a tag or one character at a time from the front and keeps the open colours on a stack, so
 * closing an inner tag brings back the outer colour.
 */
#include "engine/ui/text/rich_text.h"

#include <array>
#include <charconv>

#include "engine/text/utf8.h"

namespace crystalhold {
namespace {

constexpr std::string_view opening = "<color=";
constexpr std::string_view closing = "</color>";

constexpr std::array<std::pair<std::string_view, std::uint32_t>, 9> namedColors{{
    {"black", 0x000000},
    {"blue", 0x0000FF},
    {"cyan", 0x00FFFF},
    {"green", 0x008000},
    {"grey", 0x808080},
    {"orange", 0xFFA500},
    {"red", 0xFF0000},
    {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00},
}};

// Takes a listed name, in lower case, or # with six or eight hex digits, the last two of eight
// being alpha. #FF800080 gives the colour FF8000 with alpha 128/255, about 0.5.
std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, rgb] : namedColors) {
        if (value == name) return Color::Hex(rgb);
    }
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;

    std::uint32_t bits = 0;
    const char* end = value.data() + value.size();
    // Stopping short of the end means a character that is no hex digit. Eight digits just fill the
    // 32 bits, so the number cannot overflow.
    if (std::from_chars(value.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    return value.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
}

/// Removes an opening tag from the front of `text`, if a sound one is there and is closed later.
std::optional<Color> TakeOpeningTag(std::string_view& text) {
    // Each failure leaves the text untouched, and the caller then reads the "<" as an ordinary
    // character.
    if (!text.starts_with(opening)) return std::nullopt;
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos || text.find(closing, end) == std::string_view::npos) return std::nullopt;

    const std::optional<Color> color = ParseColor(text.substr(opening.size(), end - opening.size()));
    if (color) text.remove_prefix(end + 1);
    return color;
}

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text) {
    std::vector<StyledCharacter> characters;
    std::vector<Color> open;
    while (!text.empty()) {
        if (const std::optional<Color> color = TakeOpeningTag(text)) {
            open.push_back(*color);
        } else if (!open.empty() && text.starts_with(closing)) {
            // Reached only with a colour open; a stray closing tag falls through to plain text.
            open.pop_back();
            text.remove_prefix(closing.size());
        } else {
            characters.push_back({TakeCodePoint(text), open.empty() ? std::nullopt : std::optional(open.back())});
        }
    }
    return characters;
}

}  // namespace crystalhold
