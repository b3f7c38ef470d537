#pragma once

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend_client/accounts/account.h"
#include "support/loopback_server.h"
#include "support/network_test.h"

namespace Korvane::PelGameV2::WAS {

using crystalhold::JsonError;
using crystalhold::ReceivedRequest;
using crystalhold::Reply;

/// A caller's own type.
struct Progress {
    int stage = 0;
    std::string hero;

    friend void to_json(Json& json, const Progress& progress) {
        json = {{"stage", progress.stage}, {"hero", progress.hero}};
    }
    friend void from_json(const Json& json, Progress& progress) {
        ReadMember(json, "stage", progress.stage);
        ReadMember(json, "hero", progress.hero);
    }
};

/// A configured library, and one loopback server that plays all the hosts.
class BackendTest : public crystalhold::NetworkTest {
protected:
    BackendTest();

    /// Answers a game-server call, or refuses it with 401 unless its signature and content type are right.
    void OnSigned(const std::string& path, std::string body, int status = 200);

    /// Logs `user` in with the token "t0ken" and loads `account` as number 42.
    void LogInAndLoad();

    /// The message of the `Error` that the task fails with.
    template <class Error = BackendError, class T>
    std::string FailureOf(Task<T> task) {
        try {
            Await(std::move(task));
        } catch (const Error& error) {
            return error.what();
        }
        ADD_FAILURE() << "The call did not fail";
        return {};
    }

    std::string lastBody() const { return server.lastRequest().body; }

    crystalhold::LoopbackServer server;
    KvWAS::User user{server.url()};
    KvWAS::Account account{user, "account-1"};
};

}  // namespace Korvane::PelGameV2::WAS
