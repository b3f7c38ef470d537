#include "backend_client/config/config_records.h"

#include <nlohmann/json.hpp>

namespace Korvane::PelGameV2::WAS {

std::string ServerInfo::ToString() const {
    const std::vector<std::string> noCodes;
    return crystalhold::WriteJson({
        {"serverCode", serverCode.value_or("")},
        {"regionCode", regionCode.value_or("")},
        {"s3BucketName", s3BucketName.value_or("")},
        {"s3BaseUrl", s3BaseUrl.value_or("")},
        {"cloudFrontUrl", cloudFrontUrl.value_or("")},
        {"languageCodes", languageCodes.value_or(noCodes)},
        {"countryCodes", countryCodes.value_or(noCodes)},
        {"bundle", Json::object()},
        {"lmkServerName", lmkServerName},
        {"state", state},
        {"isVisible", isVisible},
        {"weight", weight},
        {"isNew", isNew},
        {"isOnlyCreate", isOnlyCreate},
        {"openTime", openTime.value_or("")},
        {"pingUrl", pingUrl.value_or("")},
    });
}

void from_json(const Json& json, ServerState& state) {
    state = static_cast<ServerState>(ReadEnumeration(json, {"Stable", "Busy", "Full"}));
}

void from_json(const Json& json, ServerInfoBundle& /*bundle*/) {
    RequireObject(json);
}

void from_json(const Json& json, ServerInfo& server) {
    ReadMember(json, "serverCode", server.serverCode);
    ReadMember(json, "regionCode", server.regionCode);
    ReadMember(json, "s3BucketName", server.s3BucketName);
    ReadMember(json, "s3BaseUrl", server.s3BaseUrl);
    ReadMember(json, "cloudFrontUrl", server.cloudFrontUrl);
    ReadMember(json, "languageCodes", server.languageCodes);
    ReadMember(json, "countryCodes", server.countryCodes);
    ReadMember(json, "bundle", server.bundle);
    ReadMember(json, "lmkServerName", server.lmkServerName);
    ReadMember(json, "state", server.state);
    ReadMember(json, "isVisible", server.isVisible);
    ReadMember(json, "weight", server.weight);
    ReadMember(json, "isNew", server.isNew);
    ReadMember(json, "isOnlyCreate", server.isOnlyCreate);
    ReadMember(json, "openTime", server.openTime);
    ReadMember(json, "pingUrl", server.pingUrl);
}

void from_json(const Json& json, AuthServerInfo& server) {
    ReadMember(json, "baseUrl", server.baseUrl);
}

void from_json(const Json& json, ResponseConfig& config) {
    ReadMember(json, "servers", config.servers);
    ReadMember(json, "authServer", config.authServer);
    ReadMember(json, "testVersion", config.testVersion);
}

}  // namespace Korvane::PelGameV2::WAS
