/*
 * Turns the rows of a text table into one dictionary per language and looks texts up there.
 * `SettingDictionary` must run after `data` is filled, because `GetLocalizeString` reads only
 * `LDIC`.
 */
#include "foundation/localisation/localize_key_data.h"

#include <array>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/text/strings.h"
#include "foundation/localisation/language.h"

namespace crystalhold {
namespace {

constexpr std::array columns{
    std::pair(SystemLanguage::Korean, &LocalizeKeyData::kr),
    std::pair(SystemLanguage::English, &LocalizeKeyData::en),
    std::pair(SystemLanguage::Japanese, &LocalizeKeyData::jp),
    std::pair(SystemLanguage::ChineseSimplified, &LocalizeKeyData::zh_CN),
    std::pair(SystemLanguage::ChineseTraditional, &LocalizeKeyData::zh_TW),
};

}  // namespace

void LocalizeKeyDataList::SettingDictionary() {
    // Gives each language a dictionary even when no row has a text for it, and empties those of an
    // earlier call.
    for (const auto& [language, column] : columns) LDIC[language].clear();

    std::set<std::string_view> keys;
    for (const LocalizeKeyData& row : data) {
        if (!keys.insert(row.key).second) {
            Log::Error(fmt::format("The text key {} is defined twice", row.key));
            continue;
        }
        for (const auto& [language, column] : columns) {
            // A text that is absent gets no entry, so its lookup warns, while one that is present
            // but empty is stored and returned without a warning. "A;B" is stored as two lines.
            if (const auto& text = row.*column) LDIC[language].emplace(row.key, ReplaceAll(*text, ";", "\n"));
        }
    }
}

std::string LocalizeKeyDataList::GetLocalizeString(SystemLanguage language, std::string_view key) const {
    const auto texts = LDIC.find(language);
    if (texts == LDIC.end()) {
        Log::Warning(fmt::format("LANGUAGE : {}", LanguageName(language)));
        return {};
    }
    const auto text = texts->second.find(key);
    if (text == texts->second.end()) {
        Log::Warning(fmt::format("INDEX : {}", key));
        return {};
    }
    return text->second;
}

}  // namespace crystalhold
