/*
 * Converts between UTF-8 bytes and code points. DecodeUtf8 calls TakeCodePoint until the text is
 * used up, and each call removes at least the lead byte, so the loop ends. Both directions share
 * the table of smallest values: the decoder refuses overlong forms by it, and the encoder chooses
 * a length.
 */
#include "engine/text/utf8.h"

#include <array>
#include <bit>

namespace crystalhold {
namespace {

// By the number of continuation bytes.
constexpr std::array<char32_t, 4> smallestCodePoint{0, 0x80, 0x800, 0x10000};
constexpr std::array<char32_t, 4> leadMark{0, 0xC0, 0xE0, 0xF0};

// Surrogates, 0xD800 to 0xDFFF, are halves of UTF-16 pairs and not characters by themselves.
bool IsCharacter(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

}  // namespace

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // 0xE2 begins with three ones, so two bytes follow. A stray continuation byte gives 0, and
    // 0xF8 or above at least 4; both are refused.
    const int continuations = std::countl_one(lead) - 1;
    if (continuations < 1 || continuations > 3) return replacementCharacter;
    char32_t value = lead & (0x3F >> continuations);
    for (int i = 0; i < continuations; ++i) {
        // The byte that does not fit stays in the text, as it may begin the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacementCharacter;
        value = value << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return value >= smallestCodePoint[continuations] && IsCharacter(value) ? value : replacementCharacter;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    codePoints.reserve(text.size());
    while (!text.empty()) codePoints += TakeCodePoint(text);
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (char32_t value : codePoints) {
        if (!IsCharacter(value)) value = replacementCharacter;
        int continuations = 3;
        while (value < smallestCodePoint[continuations]) --continuations;
        // 0x20AC needs two continuation bytes: 0xE2 here, then 0x82 and 0xAC.
        text += static_cast<char>(leadMark[continuations] | value >> (6 * continuations));
        while (continuations-- > 0) text += static_cast<char>(0x80 | (value >> (6 * continuations) & 0x3F));
    }
    return text;
}

}  // namespace crystalhold
