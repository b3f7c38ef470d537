/*
 * Turns the JSON text of the settings asset into a `Settings` value. Loading leaves the run's
 * shared value as it is, so a caller must assign the result for others to see it.
 */
#include "foundation/startup/settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/run_scoped.h"
#include "engine/io/resources.h"
#include "engine/text/json.h"

namespace crystalhold {
namespace {

Settings Read(const Json& json) {
    Settings settings;
    ReadMember(json, "siteUrl", settings.siteUrl);
    ReadMember(json, "adSdkKey", settings.adSdkKey);
    ReadMember(json, "rewardedAdUnitId", settings.rewardedAdUnitId);
    ReadMember(json, "adMediationName", settings.adMediationName);
    ReadMember(json, "spreadsheetHost", settings.spreadsheetHost);
    ReadMember(json, "spreadsheetId", settings.spreadsheetId);
    if (const Json* tabs = FindMember(json, "spreadsheetTabIds")) {
        // Indexing the map creates the tab's entry, at 0, before the number is read into it.
        for (const auto& tab : tabs->items()) ReadMember(*tabs, tab.key(), settings.spreadsheetTabIds[tab.key()]);
    }
    return settings;
}

}  // namespace

Settings& Settings::current() {
    return RunScoped<Settings>();
}

Settings Settings::Load() {
    try {
        const std::optional<TextAsset> asset = Resources::FindText("settings");
        if (!asset) throw Resources::Missing("settings.json");
        try {
            return Read(ParseJson(asset->text));
        } catch (const JsonError& error) {
            // This is still inside the outer `try`, so the handler below catches it and puts its
            // prefix before the parser's reason.
            throw ResourceError(asset->file, error.what());
        }
    } catch (const ResourceError& error) {
        throw std::runtime_error(std::string("Cannot load the settings: ") + error.what());
    }
}

}  // namespace crystalhold
