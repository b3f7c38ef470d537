/*
 * Loads the text tables and fonts on waking and then answers text lookups. `Awake` claims the one
 * instance, stores the device's language, fills the three tables and sets the standard font. The
 * static lookups go through that instance and choose the table by the asset version and the text
 * by the stored language, both read anew on each call. `ReadDeviceString` goes round all of this
 * and loads a table itself.
 */
#include "foundation/localisation/localize_data_manager.h"

#include "engine/core/live.h"
#include "engine/io/preferences.h"
#include "engine/platform/application.h"
#include "engine/text/format.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/localisation/language.h"
#include "foundation/tables/table_reader.h"

namespace crystalhold {
namespace {

constexpr std::string_view languageKey = "UserLanguage";

SystemLanguage DeviceLanguage() {
    // Going through the name folds the platform's languages into the game's five: plain Chinese
    // becomes traditional Chinese, and `Other`, named "Unknown", becomes English.
    return GameLanguageNamed(LanguageName(Application::systemLanguage()));
}

std::string TableNameOf(AssetVersion version) {
    switch (version) {
        case AssetVersion::Version2: return "Localize_2";
        case AssetVersion::Version3: return "Localize_3";
        default: return "Localize";
    }
}

LocalizeKeyDataList LoadKeyTable(const std::string& name) {
    LocalizeKeyDataList table;
    ReadTableText(
        name, [&name] { return LoadTableText("StaticData/Localize/" + name); },
        [&table](const std::string& text) { table.data = ReadTable<LocalizeKeyData>(text); });
    table.SettingDictionary();
    return table;
}

}  // namespace

LocalizeDataManager* LocalizeDataManager::instance() {
    return Live<LocalizeDataManager>::Get();
}

SystemLanguage LocalizeDataManager::userLanguage() {
    // Korean answers only while nothing has been stored; a stored name that the game does not know
    // gives English.
    return GameLanguageNamed(RunScoped<Preferences>().GetString(languageKey, LanguageName(SystemLanguage::Korean)));
}

void LocalizeDataManager::SetUserLanguage(SystemLanguage language) {
    auto& preferences = RunScoped<Preferences>();
    preferences.SetString(languageKey, LanguageName(language));
    preferences.Flush();
}

void LocalizeDataManager::Awake() {
    if (!Live<LocalizeDataManager>::ClaimForRun(*this)) return;

    SetUserLanguage(DeviceLanguage());
    try {
        // Each member is set only once its table has loaded, so an error leaves that one and the
        // later ones empty, and `GetCurrentLocalizeData` gives null for them.
        _localizeDataV1 = LoadKeyTable("Localize");
        _localizeDataV2 = LoadKeyTable("Localize_2");
        _localizeDataV3 = LoadKeyTable("Localize_3");
    } catch (const TableError& error) {
        QuitForBrokenTable(error);
    }

    for (const LanguageFont& entry : fonts) _fontDict[entry.language] = entry.font;
    // `GetFont` needs the instance claimed, the language stored and the dictionary filled, so this
    // comes after all three. When the language has no font, the standard one is left as it is.
    if (const std::optional<Font> font = GetFont()) Fonts::SetStandard(*font);
}

std::optional<Font> LocalizeDataManager::GetFont() {
    if (instance() == nullptr) return std::nullopt;
    const auto& byLanguage = instance()->_fontDict;
    const auto found = byLanguage.find(userLanguage());
    return found != byLanguage.end() ? std::optional(found->second) : std::nullopt;
}

const LocalizeKeyDataList* LocalizeDataManager::GetCurrentLocalizeData() const {
    const AssetVersion version = AssetLoader::Version();
    const auto& table = version == AssetVersion::Version3   ? _localizeDataV3
                        : version == AssetVersion::Version2 ? _localizeDataV2
                                                            : _localizeDataV1;
    return table ? &*table : nullptr;
}

std::string LocalizeDataManager::GetLocalizeString(std::string_view key) {
    const LocalizeKeyDataList* table = instance() != nullptr ? instance()->GetCurrentLocalizeData() : nullptr;
    return table != nullptr ? table->GetLocalizeString(userLanguage(), key) : std::string();
}

std::string LocalizeDataManager::ReadDeviceString(std::string_view key) {
    try {
        // Reads the table anew on each call, and takes the device's language because the stored
        // one is only brought up to date in `Awake`.
        return LoadKeyTable(TableNameOf(AssetLoader::Version())).GetLocalizeString(DeviceLanguage(), key);
    } catch (const TableError&) {
        return {};
    }
}

std::string LocalizeDataManager::GetNumbered(std::string_view keyPattern, int index) {
    return GetLocalizeString(Format(keyPattern, index));
}

std::string LocalizeDataManager::GetPropertyName(PropertyType type) {
    switch (type) {
        case PropertyType::Dia: return GetLocalizeString("property_dia");
        case PropertyType::Gold: return GetLocalizeString("property_gold");
        case PropertyType::Energy: return GetLocalizeString("property_energy");
        default: return {};
    }
}

}  // namespace crystalhold
