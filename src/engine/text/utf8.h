#pragma once

#include <string>
#include <string_view>

namespace crystalhold {

inline constexpr char32_t replacementCharacter = U'\uFFFD';

/// Removes the first character from `text`, which must not be empty, and returns it. A broken sequence gives
/// `replacementCharacter` and never swallows the character after it.
char32_t TakeCodePoint(std::string_view& text);

/// Never fails: see `TakeCodePoint`.
std::u32string DecodeUtf8(std::string_view text);

/// Values that are not characters become `replacementCharacter`.
std::string EncodeUtf8(std::u32string_view codePoints);

}  // namespace crystalhold
