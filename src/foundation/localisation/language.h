#pragma once

#include <string_view>

#include "engine/platform/platform.h"

namespace crystalhold {

/// The name under which a language is stored.
std::string_view LanguageName(SystemLanguage language);

/// The one of the game's five languages that a stored name stands for. Chinese without a script is the traditional
/// one, and anything unknown is English.
SystemLanguage GameLanguageNamed(std::string_view name);

}  // namespace crystalhold
