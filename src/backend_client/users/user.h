#pragma once

#include <memory>
#include <vector>

#include "backend_client/kv_was.h"
#include "backend_client/transport/failure_log.h"
#include "backend_client/transport/requests.h"
#include "backend_client/users/user_records.h"

namespace Korvane::PelGameV2::WAS {

/// One device user on one game server. After `Login`, its calls and those of its accounts carry the access token.
///
/// Copies are the same user, and a call in flight keeps that user alive. The caller keeps the uuid and the password
/// between runs.
class KvWAS::User {
public:
    template <class T>
    struct ResponseLoad {
        Text baseUrl;  ///< For the caller: it does not move this user.
        bool isService = false;
        std::optional<ResponseBlock<T>> block;
        std::optional<std::vector<std::string>> accountUuids;
        bool isTester = false;
        Text createdTime;

        friend void from_json(const Json& json, ResponseLoad& response) {
            ReadMember(json, "baseUrl", response.baseUrl);
            ReadMember(json, "isService", response.isService);
            ReadMember(json, "block", response.block);
            ReadMember(json, "accountUuids", response.accountUuids);
            ReadMember(json, "isTester", response.isTester);
            ReadMember(json, "createdTime", response.createdTime);
        }
    };

    struct ResponseCustomToken {
        Text customToken;  ///< Signs in to the outside identity service.

        friend void from_json(const Json& json, ResponseCustomToken& response) {
            ReadMember(json, "customToken", response.customToken);
        }
    };

    struct ResponseFirebaseUser {
        Text userUuid;
        Text userPassword;

        friend void from_json(const Json& json, ResponseFirebaseUser& response) {
            ReadMember(json, "userUuid", response.userUuid);
            ReadMember(json, "userPassword", response.userPassword);
        }
    };

    explicit User(std::string baseUrl);

    /// -1 until the first successful login.
    int Id() const { return _state->id; }
    const Text& Uuid() const { return _state->uuid; }
    const std::string& BaseUrl() const { return _state->baseUrl; }
    bool IsLogin() const { return !IsBlank(_state->accessToken) && Id() >= 0; }

    /// Completes with true, or fails and changes nothing. A second login replaces the first.
    Task<bool> Login(Text userUuid, Text password);

    /// Lists the user's accounts. `T` is the shape of a block's data.
    template <class T>
    Task<std::optional<ResponseLoad<T>>> Load(Platform platform, Text clientVersion) const {
        return PostBuffer<ResponseLoad<T>>(BaseUrl() + "/users/load",
                                           RequestPlatformVersion{ToString(platform), std::move(clientVersion)});
    }

    /// Whether the server knows the uuid.
    Task<bool> CheckUuid(Text uuid) const;
    Task<std::optional<ResponseCustomToken>> GetFirebaseUserAsync(Text userUuid, Text password) const;
    Task<std::optional<ResponseFirebaseUser>> CreateFirebaseUser() const;
    /// Fails without a request for a provider that has no path segment.
    Task<std::optional<UserInfo>> FindUser(SocialProvider socialProvider, Text providerKey) const;
    Task<std::optional<ResponseNickName>> GetNickName(Text accountUuid) const;

    template <class T>
    Task<std::optional<T>> TryCreateAccount(Text nickname) const {
        return PostBuffer<T>(BaseUrl() + "/accounts/tryCreate", RequestNickname{std::move(nickname)});
    }

    template <class T>
    Task<std::optional<T>> CreateAccount() const {
        return PostBuffer<T>(BaseUrl() + "/accounts/create", RequestEmpty{});
    }

    /// Never fails: whatever goes wrong is only logged.
    Task<> ErrorReport(Text userUuid, Text accountUuid, Text clientVersion, Text platform, Text stackTrace,
                       Text log) const;

    /// The signed POST behind every game-server call, for endpoints that have no operation of their own.
    /// A failed request is logged and fails the call with a `RequestError`.
    template <class T, class Body>
    Task<std::optional<T>> PostBuffer(std::string url, const Body& body) const {
        return AnswerOf<T>(PostSigned(std::move(url), WriteBody(WriterOf(body)), OnFailure::Throw));
    }

    /// The same, but a failed request completes with no result. Cancellation and an unreadable answer still fail.
    template <class T, class Body>
    Task<std::optional<T>> PostBufferWithoutException(std::string url, const Body& body) const {
        return AnswerOf<T>(PostSigned(std::move(url), WriteBody(WriterOf(body)), OnFailure::Continue));
    }

private:
    struct State {
        std::string baseUrl;
        int id = -1;
        Text uuid;
        Text accessToken;  ///< With its "Bearer ".
        int reqCount = 0;  ///< Numbers the requests in the failure log.
    };

    /// Completes with the answer's body, which is empty for a failure that is passed over.
    Task<std::string> PostSigned(std::string url, std::string requestText, OnFailure onFailure) const;

    std::shared_ptr<State> _state;
};

}  // namespace Korvane::PelGameV2::WAS
