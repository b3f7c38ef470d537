/*
 * Keeps the chain of save tokens: a save presents the last token and stores the one from its
 * answer for the next.
 */
#include "backend_client/accounts/account.h"

#include <limits>

namespace Korvane::PelGameV2::WAS {

KvWAS::Account::Account(KvWAS::User user, Text accountUuid)
    : _state(std::make_shared<State>(State{.user = std::move(user), .accountUuid = std::move(accountUuid)})) {}

void KvWAS::Account::State::TakeSaveToken(const Text& saveToken, const Text& message) {
    // The check comes before the assignment, so a refused answer leaves the old token in place.
    if (IsBlank(saveToken)) throw BackendError(message.value_or("[KvWAS] The answer holds no save token"));
    lastSaveToken = saveToken;
}

Task<> KvWAS::Account::PostSave(JsonWriter data) {
    const std::shared_ptr<State> state = _state;
    // Counted before sending, so a failed save uses up its number. At the largest int it stays
    // there instead of overflowing.
    if (state->saveCount < std::numeric_limits<int>::max()) ++state->saveCount;
    const ResponseCloudSave answer = RequireRecord(co_await Post<ResponseCloudSave>(
        "/accounts/cloudSave", RequestSaveData{Id(), state->lastSaveToken, state->saveCount, std::move(data)}));
    state->TakeSaveToken(answer.saveToken, answer.message);
}

Task<std::optional<ResponseNickName>> KvWAS::Account::GetNickName() const {
    return Post<ResponseNickName>("/accountNickname/getNickname", RequestAccountId{Id()});
}

}  // namespace Korvane::PelGameV2::WAS
