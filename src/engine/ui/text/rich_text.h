#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace crystalhold {

struct StyledCharacter {
    char32_t character = 0;
    std::optional<Color> color;
};

/// Decodes UTF-8 and takes out the colour tags. A tag that is malformed or has no partner stays in as plain text.
std::vector<StyledCharacter> ParseRichText(std::string_view text);

}  // namespace crystalhold
