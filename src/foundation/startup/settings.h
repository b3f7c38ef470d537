#pragma once

#include <map>
#include <string>

namespace crystalhold {

/// What differs from one publisher's build to another's: the names and addresses of outside services. They are read
/// from the text asset "settings"; docs/settings.md describes each. All are empty by default, which reaches nobody.
struct Settings {
    std::string siteUrl;  ///< The base of the terms and privacy pages, without a closing slash.

    std::string adSdkKey;
    std::string rewardedAdUnitId;
    std::string adMediationName;

    std::string spreadsheetHost;  ///< With its scheme, without a closing slash.
    std::string spreadsheetId;
    std::map<std::string, int, std::less<>> spreadsheetTabIds;  ///< By tab name.

    static Settings& current();

    /// Throws std::runtime_error with the reason when the asset is missing or malformed.
    static Settings Load();
};

}  // namespace crystalhold
