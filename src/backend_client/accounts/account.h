#pragma once

#include <memory>

#include "backend_client/accounts/account_records.h"
#include "backend_client/users/user.h"

namespace Korvane::PelGameV2::WAS {

/// One account of a user: what holds a game's progress on the server.
///
/// Call `Load` first, for the id that every other call sends; then `CloudLoad`; then `CloudSave`, each after the last
/// has completed, because every load and save answers the token that the next save must present. The order is not
/// checked here: the server decides. Copies are the same account, and a call in flight keeps that account alive.
class KvWAS::Account {
public:
    template <class T>
    struct ResponseLoad {
        int accountId = 0;
        bool isService = false;
        int lmkMessage = 0;  ///< A number in the project's message keys.
        std::optional<ResponseBlock<T>> block;

        friend void from_json(const Json& json, ResponseLoad& response) {
            ReadMember(json, "accountId", response.accountId);
            ReadMember(json, "isService", response.isService);
            ReadMember(json, "lmkMessage", response.lmkMessage);
            ReadMember(json, "block", response.block);
        }
    };

    Account(KvWAS::User user, Text accountUuid);

    const KvWAS::User& User() const { return _state->user; }
    const Text& Uuid() const { return _state->accountUuid; }
    /// -1 until `Load` has succeeded.
    int Id() const { return _state->id; }
    bool IsLoaded() const { return Id() >= 0; }
    bool CanCloudSave() const { return !IsBlank(_state->lastSaveToken); }

    // As the last `Load` reported them.
    bool IsService() const { return _state->isService; }
    const std::optional<ResponseBlock<WAS::Block>>& Block() const { return _state->block; }

    /// `T` is the shape of a block's data.
    template <class T>
    Task<ResponseLoad<T>> Load() {
        const std::shared_ptr<State> state = _state;
        auto answer = RequireRecord(co_await Post<LoadAnswer<T>>("/accounts/load", RequestAccountUuid{Uuid()}));
        state->id = answer.response.accountId;
        state->isService = answer.response.isService;
        state->block = std::move(answer.block);
        co_return std::move(answer.response);
    }

    /// Fails with the server's message when the load is refused, and then changes nothing.
    template <class T>
    Task<CloudLoadData<T>> CloudLoad() {
        const std::shared_ptr<State> state = _state;
        auto answer = co_await Post<ResponseCloudLoadWrapper<T>>("/accounts/cloudLoad", RequestAccountId{Id()});
        if (!answer || !answer->cloud) throw BackendError("[CloudLoad] res is null");
        state->TakeSaveToken(answer->cloud->saveToken, answer->cloud->message);
        state->saveCount = answer->cloud->saveCount;
        co_return std::move(*answer->cloud);
    }

    /// Sends the `data` of `userCloudData` with the account's own token and counter. Fails with the server's message
    /// when the save is refused. After any failure the token is as it was, and the counter stays advanced.
    template <class T>
    Task<> CloudSave(const CloudLoadData<T>& userCloudData) {
        return PostSave(userCloudData.data ? WriterOf(*userCloudData.data) : JsonWriter([](Json&) {}));
    }

    Task<std::optional<ResponseNickName>> GetNickName() const;

    /// A refused nickname is an answer with `isFailed`, not a failure of the call.
    template <class T>
    Task<std::optional<ResponseTrySetNickname<T>>> TrySetNickname(Text nickname) const {
        return Post<ResponseTrySetNickname<T>>("/accountNickname/trySetNickname",
                                               RequestAccountNickname{Id(), std::move(nickname)});
    }

private:
    struct State {
        /// Throws `message` as a `BackendError` when the token is blank.
        void TakeSaveToken(const Text& saveToken, const Text& message);

        KvWAS::User user;
        Text accountUuid;
        int id = -1;
        bool isService = false;
        std::optional<ResponseBlock<WAS::Block>> block;
        Text lastSaveToken;
        int saveCount = 0;
    };

    /// The answer to a load in the caller's shape, and its block once more in the shape that the account keeps.
    template <class T>
    struct LoadAnswer {
        ResponseLoad<T> response;
        std::optional<ResponseBlock<WAS::Block>> block;

        friend void from_json(const Json& json, LoadAnswer& answer) {
            from_json(json, answer.response);
            if (!answer.response.block) return;
            try {
                ReadMember(json, "block", answer.block);
            } catch (const crystalhold::JsonError&) {
                // Data of a shape that only the caller knows must not fail the load, and the account is still blocked.
                answer.block = ResponseBlock<WAS::Block>{.endTime = answer.response.block->endTime};
            }
        }
    };

    template <class T, class Body>
    Task<std::optional<T>> Post(const char* path, const Body& body) const {
        return User().template PostBuffer<T>(User().BaseUrl() + path, body);
    }

    /// `data` is used before the first wait.
    Task<> PostSave(JsonWriter data);

    std::shared_ptr<State> _state;
};

}  // namespace Korvane::PelGameV2::WAS
