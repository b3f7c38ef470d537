/*
 * Writes up to three log entries for a failed POST: the request, the transport's error and the
 * server's explanation. The request text is parsed, masked in place and written again, so the log
 * shows equivalent JSON and not the exact text that was sent. The explanation is read from the
 * response body, and a body that yields none just ends the logging early.
 */
#include "backend_client/transport/failure_log.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "backend_client/transport/wire.h"
#include "engine/core/log.h"
#include "engine/text/strings.h"

namespace Korvane::PelGameV2::WAS {
namespace {

using crystalhold::Log;

/// The body of a failed game-server call.
struct ResponseError {
    int statusCode = 0;
    std::string message;

    std::string ToString() const { return fmt::format("[{}] {}", statusCode, message); }
};

void from_json(const Json& json, ResponseError& error) {
    ReadMember(json, "statusCode", error.statusCode);
    ReadMember(json, "message", error.message);
}

std::optional<ResponseError> FindExplanation(std::string_view body) {
    // An error body need not be JSON; a proxy may answer with HTML. Such a body counts as no
    // explanation, so that a parse error does not hide the failure being logged.
    try {
        return ReadAnswer<ResponseError>(body);
    } catch (const crystalhold::JsonError&) {
        return std::nullopt;
    }
}

bool IsCredential(std::string_view name) {
    // Names are compared whole and in any letter case, so "AccessToken" is masked too. A member
    // whose name is not listed is logged with its value.
    constexpr std::array credentials{"password", "accessToken", "saveToken", "providerKey"};
    return std::ranges::any_of(credentials,
                               [&](const char* each) { return crystalhold::EqualsIgnoringCase(each, name); });
}

/// At any depth, because callers post bodies of their own.
void HideCredentials(Json& json) {
    // Plain values end the recursion. For an array, `items()` gives the indexes as keys, such as
    // "0", which match no credential, so its elements are searched in turn.
    if (!json.is_structured()) return;
    for (const auto& member : json.items()) {
        if (IsCredential(member.key())) {
            member.value() = "***";
        } else {
            HideCredentials(member.value());
        }
    }
}

std::string WithoutCredentials(std::string_view requestText) {
    // Throws on text that is not JSON, so callers must pass a JSON body.
    Json json = Json::parse(requestText);
    HideCredentials(json);
    return crystalhold::WriteJson(json);
}

}  // namespace

void LogFailedPost(int number, std::string_view url, std::string_view requestText,
                   const crystalhold::HttpResponse& response, OnFailure onFailure) {
    Log::Info(fmt::format("<color=#f00>[ > #{} {} ] {}</color>", number, url, WithoutCredentials(requestText)));
    Log::Error(response.error);

    const std::optional<ResponseError> explanation = FindExplanation(response.body);
    if (!explanation) return;
    if (onFailure == OnFailure::Throw) {
        Log::Error(explanation->ToString());
    } else {
        Log::Warning(explanation->ToString());
    }
}

}  // namespace Korvane::PelGameV2::WAS
