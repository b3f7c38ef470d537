#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/platform.h"

namespace crystalhold {

/// One key with its texts, in which ";" stands for a line break.
struct LocalizeKeyData {
    std::string key;
    std::optional<std::string> kr;
    std::optional<std::string> en;
    std::optional<std::string> jp;
    std::optional<std::string> zh_CN;
    std::optional<std::string> zh_TW;
};

void VisitFields(LocalizeKeyData& row, auto visit) {
    visit("key", row.key);
    visit("kr", row.kr);
    visit("en", row.en);
    visit("jp", row.jp);
    visit("zh_CN", row.zh_CN);
    visit("zh_TW", row.zh_TW);
}

/// The texts of one art version, in all five languages.
struct LocalizeKeyDataList {
    std::vector<LocalizeKeyData> data;
    std::map<SystemLanguage, std::map<std::string, std::string, std::less<>>> LDIC;

    /// Builds `LDIC` from `data`. Of two records with one key the first is kept, and an error is logged.
    void SettingDictionary();

    /// Empty, with a warning, for a language or a key that has no text.
    std::string GetLocalizeString(SystemLanguage language, std::string_view key) const;
};

}  // namespace crystalhold
