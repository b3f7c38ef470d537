#pragma once

#include <string_view>

#include "engine/platform/platform.h"

namespace crystalhold {

/// From the two parts of a locale such as zh_TW. The second may be a country, a script or empty.
constexpr SystemLanguage LanguageOfLocale(std::string_view language, std::string_view region) {
    if (language == "en") return SystemLanguage::English;
    if (language == "ko") return SystemLanguage::Korean;
    if (language == "ja") return SystemLanguage::Japanese;
    if (language != "zh") return SystemLanguage::Other;
    if (region.empty()) return SystemLanguage::Chinese;
    const bool traditional = region == "TW" || region == "HK" || region == "MO" || region.starts_with("Hant");
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
}

}  // namespace crystalhold
