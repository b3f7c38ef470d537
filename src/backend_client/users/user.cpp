/*
 * Posts to the user endpoints and keeps the signed-in user. `Login` stores the token and ids in a
 * shared `State`, and `PostSigned` reads the token from there for each request; before a login it
 * leaves the `Authorization` header out. A request that fails in `PostSigned` is logged, then
 * thrown or turned into an empty text, as `onFailure` says.
 */
#include "backend_client/users/user.h"

#include "backend_client/transport/gzip.h"
#include "backend_client/transport/session.h"
#include "engine/core/log.h"

// A user may be destroyed while its calls wait, so no coroutine here touches `this` after its first wait.

namespace Korvane::PelGameV2::WAS {
namespace {

struct ResponseLogin {
    std::string accessToken;
    int userId = 0;
};

void from_json(const Json& json, ResponseLogin& response) {
    ReadMember(json, "accessToken", response.accessToken);
    ReadMember(json, "userId", response.userId);
}

}  // namespace

KvWAS::User::User(std::string baseUrl) : _state(std::make_shared<State>(State{.baseUrl = std::move(baseUrl)})) {}

Task<bool> KvWAS::User::Login(Text userUuid, Text password) {
    // This copy keeps the state alive during the wait, so the results can be stored even when the
    // user is gone by then.
    const std::shared_ptr<State> state = _state;
    const ResponseLogin answer = RequireRecord(
        co_await PostBuffer<ResponseLogin>(BaseUrl() + "/auth/login", RequestUserPassword{userUuid, password}));
    // Reached only with a record in hand, so a failed login leaves an earlier token and ids as
    // they were. The prefix is stored with the token: "abc" becomes "Bearer abc", which is also
    // what `CreateFirebaseUser` sends in its body.
    state->accessToken = "Bearer " + answer.accessToken;
    state->id = answer.userId;
    state->uuid = std::move(userUuid);
    co_return true;
}

Task<bool> KvWAS::User::CheckUuid(Text uuid) const {
    const auto answer = co_await PostBuffer<ResponseCheckUuid>(BaseUrl() + "/users/checkUuid", RequestUuid{uuid});
    // An answer without a record throws, so it cannot be mistaken for a uuid that does not exist.
    co_return RequireRecord(answer).exists;
}

Task<std::optional<KvWAS::User::ResponseCustomToken>> KvWAS::User::GetFirebaseUserAsync(Text userUuid,
                                                                                        Text password) const {
    return PostBuffer<ResponseCustomToken>(BaseUrl() + "/users/getFirebaseCustomToken",
                                           RequestUserPassword{std::move(userUuid), std::move(password)});
}

Task<std::optional<KvWAS::User::ResponseFirebaseUser>> KvWAS::User::CreateFirebaseUser() const {
    return PostBuffer<ResponseFirebaseUser>(BaseUrl() + "/firebaseUser/create",
                                            RequestAccessToken{_state->accessToken});
}

Task<std::optional<UserInfo>> KvWAS::User::FindUser(SocialProvider socialProvider, Text providerKey) const {
    // The `co_await` makes this a coroutine, so the exception of `ToDtoString` for `Google` or
    // `Apple` surfaces through the task, like a failed request.
    co_return co_await PostBuffer<UserInfo>(BaseUrl() + "/social/" + ToDtoString(socialProvider) + "/findUser",
                                            RequestProviderKey{std::move(providerKey)});
}

Task<std::optional<ResponseNickName>> KvWAS::User::GetNickName(Text accountUuid) const {
    return PostBuffer<ResponseNickName>(BaseUrl() + "/accountNickname/getNickname",
                                        RequestAccountUuid{std::move(accountUuid)});
}

Task<> KvWAS::User::ErrorReport(Text userUuid, Text accountUuid, Text clientVersion, Text platform, Text stackTrace,
                                Text log) const {
    // A `std::exception` thrown while reporting ends as a warning, so sending an error report does
    // not raise a second error in the caller.
    try {
        co_await PostBufferWithoutException<ResponseBase>(
            BaseUrl() + "/log/error", RequestErrorLog{userUuid, accountUuid, clientVersion, platform, stackTrace, log});
    } catch (const std::exception& error) {
        crystalhold::Log::Warning(error.what());
    }
}

Task<std::string> KvWAS::User::PostSigned(std::string url, std::string requestText, OnFailure onFailure) const {
    const Session& session = Session::Current();
    // Signs the body followed by the salt: `{}` with the salt "abc" hashes `{}abc`. The same
    // `requestText` must go out unchanged, or the signature no longer fits it. An empty salt
    // throws before anything is sent.
    const std::string signature = GZIP::SHA256Hash(requestText + RequireSetting(session.settings.salt, "salt"));

    // The URL and the text are copied and not moved, because `LogFailedPost` needs them after the
    // wait.
    crystalhold::HttpRequest request{.method = crystalhold::HttpMethod::Post, .url = url, .body = requestText};
    if (!IsBlank(_state->accessToken)) request.headers.push_back({"Authorization", *_state->accessToken});
    request.headers.push_back({BodyHmac, signature});
    request.headers.push_back({"Content-Type", "application/json"});

    // Taken before the wait, as `_state` is out of reach once the user is destroyed. Numbers
    // therefore follow the order of sending, not of the answers.
    const int number = _state->reqCount++;
    crystalhold::HttpResponse response = co_await session.Send(std::move(request));
    if (response.succeeded()) co_return std::move(response.body);

    LogFailedPost(number, url, requestText, response, onFailure);
    if (onFailure == OnFailure::Throw) throw RequestError(response.error, response.status);
    // `ReadAnswer` reads an empty text as no record, so a call that goes on after a failure sees
    // an empty optional.
    co_return std::string();
}

}  // namespace Korvane::PelGameV2::WAS
