#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "foundation/localisation/localize_key_data.h"
#include "foundation/record/property_type.h"

namespace crystalhold {

/// Every text the player reads. On waking it takes the device's language and loads the three key tables, and then lives
/// for the whole run; a missing or malformed table is reported and ends the game.
///
/// Lookups answer in the current language from the table of the current art version. Without a manager they are empty.
class LocalizeDataManager : public Component {
public:
    static constexpr bool runsEarly = true;

    static LocalizeDataManager* instance();

    /// Kept in the preferences, where every start replaces it by the device's.
    static SystemLanguage userLanguage();
    static void SetUserLanguage(SystemLanguage language);

    /// Empty, with a warning, for a key that has no text.
    static std::string GetLocalizeString(std::string_view key);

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

    /// Null when that table is not loaded.
    const LocalizeKeyDataList* GetCurrentLocalizeData() const;

    void Awake() override;

private:
    static std::string GetNumbered(std::string_view keyPattern, int index);

    std::optional<LocalizeKeyDataList> _localizeDataV1;
    std::optional<LocalizeKeyDataList> _localizeDataV2;
    std::optional<LocalizeKeyDataList> _localizeDataV3;
};

}  // namespace crystalhold
