/*
 * Marks mails as received by posting their ids together with the account's id.
 */
#include "backend_client/accounts/in_game_mail.h"

namespace Korvane::PelGameV2::WAS {

Task<> KvWAS::InGameMail::SetInGameMailReceived(std::optional<std::vector<int>> inGameMailIds) const {
    // Until the account is loaded its id is -1, which must not go out in a request.
    if (!_account.IsLoaded()) throw BackendError("[SetInGameMailReceived] account is not loaded");
    const User& user = _account.User();
    co_await user.PostBuffer<ResponseBase>(user.BaseUrl() + "/inGameMail/setInGameMailReceived",
                                           RequestInGameMailIds{_account.Id(), std::move(inGameMailIds)});
}

}  // namespace Korvane::PelGameV2::WAS
