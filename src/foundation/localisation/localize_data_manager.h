#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/text/fonts.h"
#include "foundation/localisation/localize_key_data.h"
#include "foundation/record/property_type.h"

namespace crystalhold {

struct LanguageFont {
    SystemLanguage language;
    Font font;
};

/// Every text the player reads. On waking it takes the device's language and loads the three key tables, and then lives
/// for the whole run; a missing or malformed table is reported and ends the game.
///
/// Lookups answer in the current language from the table of the current art version. Without a manager they are empty.
class LocalizeDataManager : public Component {
public:
    static constexpr bool runsEarly = true;

    /// Of two for one language the later counts.
    std::vector<LanguageFont> fonts{
        {SystemLanguage::English, Font::Latin},
        {SystemLanguage::Korean, Font::Korean},
        {SystemLanguage::Japanese, Font::Japanese},
        {SystemLanguage::ChineseSimplified, Font::ChineseSimplified},
        {SystemLanguage::ChineseTraditional, Font::ChineseTraditional},
    };

    static LocalizeDataManager* instance();

    /// Kept in the preferences, where every start replaces it by the device's.
    static SystemLanguage userLanguage();
    static void SetUserLanguage(SystemLanguage language);

    /// Empty, with a warning, for a key that has no text.
    static std::string GetLocalizeString(std::string_view key);

    /// The key's text in the device's language, read from the current art version's table, for words that must be said
    /// before any manager is up: why the game cannot start. Empty when the table cannot be read or has no such text.
    static std::string ReadDeviceString(std::string_view key);

    static std::string GetUpgradeDesc(int index) { return GetNumbered("upgrade_{0:D3}_desc", index); }
    static std::string GetTowerName(int index) { return GetNumbered("tower_{0:D3}_name", index); }
    static std::string GetTowerDesc(int index) { return GetNumbered("tower_{0:D3}_desc", index); }
    static std::string GetEquipName(int index) { return GetNumbered("equip_{0:D3}_name", index); }
    static std::string GetEquipDesc(int index) { return GetNumbered("equip_{0:D3}_desc", index); }
    static std::string GetEquipOptionDesc(int index) { return GetNumbered("equip_option_{0:D3}_desc", index); }
    static std::string GetTalentName(int index) { return GetNumbered("talent_option_{0:D3}_name", index); }
    static std::string GetTalentDesc(int index) { return GetNumbered("talent_option_{0:D3}_desc", index); }
    static std::string GetGrade(int index) { return GetNumbered("grade_{0:D1}", index); }

    /// Only diamonds, gold and energy have a name.
    static std::string GetPropertyName(PropertyType type);

    /// The font of the current language, which is also that of every text that names none.
    static std::optional<Font> GetFont();

    /// Null when that table is not loaded.
    const LocalizeKeyDataList* GetCurrentLocalizeData() const;

private:
    static std::string GetNumbered(std::string_view keyPattern, int index);

    void Awake() override;

    std::optional<LocalizeKeyDataList> _localizeDataV1;
    std::optional<LocalizeKeyDataList> _localizeDataV2;
    std::optional<LocalizeKeyDataList> _localizeDataV3;
    std::map<SystemLanguage, Font> _fontDict;
};

}  // namespace crystalhold
