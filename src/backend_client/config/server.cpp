#include "backend_client/config/server.h"

#include "backend_client/transport/session.h"
#include "backend_client/transport/url_path.h"
#include "engine/core/log.h"

namespace Korvane::PelGameV2::WAS {
namespace {

std::string ConfigUrl(const std::string& baseUrl) {
    Session& session = Session::Current();
    if (!session.configPath) session.configPath = PathOf({"projects", session.projectCode, "config.json"});
    return baseUrl + *session.configPath;
}

}  // namespace

std::string KvWAS::Server::LiveConfigURL() {
    return ConfigUrl(RequireSetting(Session::Current().settings.liveConfigBaseUrl, "liveConfigBaseUrl"));
}

std::string KvWAS::Server::SandboxConfigURL() {
    return ConfigUrl(RequireSetting(Session::Current().settings.sandboxConfigBaseUrl, "sandboxConfigBaseUrl"));
}

Task<std::optional<ResponseConfig>> KvWAS::Server::GetConfig(bool isLive) {
    Session::Current().RequireProjectCode();
    Session::Current().isLive = isLive;
    co_return co_await Get<ResponseConfig>(isLive ? LiveConfigURL() : SandboxConfigURL());
}

Task<std::string> KvWAS::Server::GetServerVersionText(std::string version, ServerInfo serverInfo) {
    const std::string projectCode = Session::Current().RequireProjectCode();
    const std::string folder = serverInfo.cloudFrontUrl.value_or("");
    crystalhold::Log::Warning(folder);
    const std::string serverCode = serverInfo.serverCode.value_or("");
    co_return co_await Get(folder + PathOf({"projects", projectCode, serverCode, "serverVersions", version}) + ".json");
}

}  // namespace Korvane::PelGameV2::WAS
