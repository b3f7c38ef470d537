#pragma once

#include <string_view>

namespace crystalhold {

/// Toasts the text of a key. Nothing shows for a key without a text, or in a scene without toasts.
void ShowMessage(std::string_view key);

}  // namespace crystalhold
