#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend_client/transport/wire.h"

// The library only carries these; what they mean for the choice of a server is the caller's business.

namespace Korvane::PelGameV2::WAS {

enum class ServerState { Stable, Busy, Full };

struct ServerInfoBundle {};

/// One game server.
struct ServerInfo {
    Text serverCode;
    Text regionCode;
    Text s3BucketName;
    Text s3BaseUrl;
    Text cloudFrontUrl;  ///< The server's content-delivery folder, which holds its server-version files.
    std::optional<std::vector<std::string>> languageCodes;
    std::optional<std::vector<std::string>> countryCodes;
    std::optional<ServerInfoBundle> bundle;
    int lmkServerName = 0;  ///< Stands for the server's name in the project's message keys.
    ServerState state = ServerState::Stable;
    bool isVisible = false;
    float weight = 0;
    bool isNew = false;
    bool isOnlyCreate = false;
    Text openTime;
    Text pingUrl;

    const Text& BaseUrl() const { return cloudFrontUrl; }

    /// Compact JSON, in which what is null shows as empty.
    std::string ToString() const;
};

struct AuthServerInfo {
    Text baseUrl;
};

/// The project's configuration file.
struct ResponseConfig {
    std::optional<std::vector<ServerInfo>> servers;
    std::optional<AuthServerInfo> authServer;
    Text testVersion;
};

/// What one game server says about one client version.
template <class T>
struct ResponseServerVersion {
    bool isService = false;
    Text baseUrl;  ///< What a `KvWAS::User` is made with.
    std::optional<T> bundle;

    friend void from_json(const Json& json, ResponseServerVersion& response) {
        ReadMember(json, "isService", response.isService);
        ReadMember(json, "baseUrl", response.baseUrl);
        ReadMember(json, "bundle", response.bundle);
    }
};

/// By its number or its name.
void from_json(const Json& json, ServerState& state);
void from_json(const Json& json, ServerInfoBundle& bundle);
void from_json(const Json& json, ServerInfo& server);
void from_json(const Json& json, AuthServerInfo& server);
void from_json(const Json& json, ResponseConfig& config);

}  // namespace Korvane::PelGameV2::WAS
