#pragma once

#include <vector>

#include "backend_client/accounts/account.h"

namespace Korvane::PelGameV2::WAS {

template <class T>
struct ResponseInGameMailForm {
    std::optional<T> bundle;

    friend void from_json(const Json& json, ResponseInGameMailForm& form) { ReadMember(json, "bundle", form.bundle); }
};

template <class T>
struct ResponseInGameMail {
    int id = 0;
    Text createdTime;
    Text expiredTime;
    Text receivedTime;
    std::optional<ResponseInGameMailForm<T>> inGameMailForm;

    friend void from_json(const Json& json, ResponseInGameMail& mail) {
        ReadMember(json, "id", mail.id);
        ReadMember(json, "createdTime", mail.createdTime);
        ReadMember(json, "expiredTime", mail.expiredTime);
        ReadMember(json, "receivedTime", mail.receivedTime);
        ReadMember(json, "inGameMailForm", mail.inGameMailForm);
    }
};

template <class T>
struct ResponseInGameMailWrapper {
    std::optional<std::vector<ResponseInGameMail<T>>> mails;

    friend void from_json(const Json& json, ResponseInGameMailWrapper& response) {
        ReadMember(json, "mails", response.mails);
    }
};

/// The mailbox of one account. It only reports and marks: granting what a mail carries is the caller's business.
/// Until the account is loaded, both calls fail without a request.
class KvWAS::InGameMail {
public:
    explicit InGameMail(Account account) : _account(std::move(account)) {}

    /// `T` is the shape of a mail's content.
    template <class T>
    Task<std::optional<ResponseInGameMailWrapper<T>>> GetReceivableInGameMail() const {
        if (!_account.IsLoaded()) throw BackendError("[GetReceivableInGameMail] account is not loaded");
        const User& user = _account.User();
        co_return co_await user.PostBuffer<ResponseInGameMailWrapper<T>>(
            user.BaseUrl() + "/inGameMail/getReceivableInGameMail", RequestAccountId{_account.Id()});
    }

    /// The ids go out unchecked, for the server to judge.
    Task<> SetInGameMailReceived(std::optional<std::vector<int>> inGameMailIds) const;

private:
    Account _account;
};

}  // namespace Korvane::PelGameV2::WAS
