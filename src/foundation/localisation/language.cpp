/*
 * Turns languages into stored names, and names back into languages that the game has. The way back
 * compares with `LanguageName`, so the spellings are kept in one place.
 */
#include "foundation/localisation/language.h"

namespace crystalhold {

std::string_view LanguageName(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::English: return "English";
        case SystemLanguage::Korean: return "Korean";
        case SystemLanguage::Japanese: return "Japanese";
        case SystemLanguage::Chinese: return "Chinese";
        case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
        case SystemLanguage::Other: break;
    }
    return "Unknown";
}

SystemLanguage GameLanguageNamed(std::string_view name) {
    using enum SystemLanguage;
    // Plain Chinese is not in this list because it maps to another language, nor is English, which
    // is what every name left over gives, "Unknown" included.
    for (const SystemLanguage language : {Korean, Japanese, ChineseSimplified, ChineseTraditional}) {
        if (name == LanguageName(language)) return language;
    }
    return name == LanguageName(Chinese) ? ChineseTraditional : English;
}

}  // namespace crystalhold
