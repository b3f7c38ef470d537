#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace crystalhold {

/// The standard alphabet of RFC 4648, filled with "=", on one line.
std::string EncodeBase64(std::string_view bytes);

/// Empty when the text is not in the form that `EncodeBase64` writes.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace crystalhold
