/*
 * Static entry points that keep nothing themselves: the settings, project code, live flag and
 * cancellation source sit in `Session::Current()`. `Get` sends through that session, which ties it
 * to the source that `RefreshCts` swaps out.
 */
#include "backend_client/kv_was.h"

#include <array>

#include "backend_client/core/kv_cts_helper.h"
#include "backend_client/transport/session.h"

namespace Korvane::PelGameV2::WAS {

std::string ToString(Platform platform) {
    // Indexed by the enumerator's value, so the names must keep the order of `Platform`.
    constexpr std::array names{"Editor", "Android", "iOS", "StandaloneWindows64"};
    return names.at(static_cast<std::size_t>(platform));
}

void KvWAS::Configure(Settings settings) {
    Session::Current().settings = std::move(settings);
}

void KvWAS::SetProjectCode(std::string code) {
    Session::Current().projectCode = std::move(code);
}

const std::string& KvWAS::ProjectCode() {
    return Session::Current().projectCode;
}

bool KvWAS::IsLive() {
    return Session::Current().isLive;
}

std::string KvWAS::ToDtoString(SocialProvider socialProvider) {
    constexpr std::array segments{"", "googlePlay", "gameCenter", "email"};
    return segments.at(static_cast<std::size_t>(socialProvider));
}

void KvWAS::RefreshCts() {
    auto fresh = std::make_shared<crystalhold::CancellationSource>();
    // The fresh source is in place before the old one is cancelled, so a request sent in reaction
    // to the cancellation does not pick up the cancelled source.
    KvCtsHelper::CancelAndDispose(std::exchange(Session::Current().cts, std::move(fresh)));
}

Task<std::string> KvWAS::Get(std::string url) {
    crystalhold::HttpResponse response = co_await Session::Current().Send({.url = std::move(url)});
    if (!response.succeeded()) throw RequestError(response.error + "\n" + response.body, response.status);
    co_return std::move(response.body);
}

}  // namespace Korvane::PelGameV2::WAS
