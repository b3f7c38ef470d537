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
        for (const auto& tab : tabs->items()) ReadMember(*tabs, tab.key(), settings.spreadsheetTabIds[tab.key()]);
    }
    return settings;
}

}  // namespace

Settings& Settings::current() {
    return RunScoped<Settings>();
}

Settings Settings::Load() {
    const auto text = Resources::LoadText("settings");
    if (!text) throw std::runtime_error("settings.json is missing from " + Resources::DefaultFolder().string());
    try {
        return Read(ParseJson(*text));
    } catch (const JsonError& error) {
        throw std::runtime_error(std::string("settings.json is malformed: ") + error.what());
    }
}

}  // namespace crystalhold
