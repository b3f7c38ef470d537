#pragma once

#include "backend_client/config/config_records.h"
#include "backend_client/kv_was.h"

namespace Korvane::PelGameV2::WAS {

/// Finds out where the game servers are. Both calls need the project code.
class KvWAS::Server {
public:
    Server() = delete;

    /// Reads the list of servers of the live or the sandbox environment, and records the choice in `KvWAS::IsLive`.
    static Task<std::optional<ResponseConfig>> GetConfig(bool isLive);

    /// Reads what `serverInfo` offers to the client version `version`.
    template <class T>
    static Task<std::optional<ResponseServerVersion<T>>> GetServerVersion(std::string version, ServerInfo serverInfo) {
        return AnswerOf<ResponseServerVersion<T>>(GetServerVersionText(std::move(version), std::move(serverInfo)));
    }

private:
    static std::string LiveConfigURL();
    static std::string SandboxConfigURL();
    static Task<std::string> GetServerVersionText(std::string version, ServerInfo serverInfo);
};

}  // namespace Korvane::PelGameV2::WAS
