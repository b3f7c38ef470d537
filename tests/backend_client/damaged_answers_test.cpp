/*
 * Runs backend calls against a local server whose answers are damaged in a systematic way, and
 * against raw bytes that are not valid HTTP. One helper turns a sound answer into many broken
 * ones. The fixture serves them one after another on the same path and repeats the call for each.
 * A call may return a result or throw an error with words in it; another kind of exception escapes
 * and fails the test. The sound answer is served last, which shows that the damage before it left
 * nothing behind.
 */
#include <set>

#include "backend_client/accounts/in_game_mail.h"
#include "backend_client/backend_test.h"
#include "backend_client/center/center.h"
#include "backend_client/config/server.h"
#include "support/silent_server.h"

namespace Korvane::PelGameV2::WAS {
namespace {

using crystalhold::SilentServer;

/// The answer with each of its values in turn, at every depth, replaced by values of every other kind.
std::vector<std::string> WithEachValueReplaced(const Json& sound) {
    // 4294967296 is one past the largest unsigned 32-bit value and -1e300 is beyond a float, so
    // numeric members are tested for range as well as for kind.
    const Json strangers = Json::parse(R"([null, true, -1e300, 4294967296, "", "x", [], [null], {}])");
    // The empty pointer stands for the whole document, so the root gets replaced too.
    std::set<std::string> places{""};
    const Json leaves = sound.flatten();
    for (const auto& leaf : leaves.items()) {
        // Walks from each leaf up to the root, adding every container on the way; the set drops
        // parents that several leaves share. For {"exists":true} the places are the root and
        // /exists, which with nine strangers gives 18 answers.
        for (Json::json_pointer place(leaf.key()); !place.empty(); place.pop_back()) places.insert(place.to_string());
    }

    std::vector<std::string> answers;
    for (const std::string& place : places) {
        for (const Json& stranger : strangers) {
            Json damaged = sound;
            damaged[Json::json_pointer(place)] = stranger;
            answers.push_back(damaged.dump());
        }
    }
    return answers;
}

class DamagedAnswersTest : public BackendTest {
protected:
    /// `call` must take the sound answer, refuse one that is not JSON, and end in a result or a worded error whatever
    /// the members hold.
    template <class Call>
    void Damage(const std::string& path, const std::string& sound, Call call) {
        SCOPED_TRACE(path);
        for (const std::string& answer : WithEachValueReplaced(Json::parse(sound))) {
            // The new answer takes the place of the last one on this path, so it must be set
            // before the call is made.
            server.On(path, answer);
            try {
                Await(call());
            } catch (const JsonError& error) {
                EXPECT_THAT(error.what(), testing::ContainsRegex("expected|is not|too large|no member|no record"));
            } catch (const BackendError& error) {
                EXPECT_STRNE(error.what(), "") << answer;
            }
        }
        // In turn: the last character cut off, a brace too many, a key that is not valid UTF-8, a
        // page of markup, and nesting deep enough to exhaust the stack of a parser that recurses
        // without a limit.
        for (const std::string& answer : {sound.substr(0, sound.size() - 1), sound + "}", std::string("{\"\xff\":0}"),
                                          std::string("<html>"), std::string(100'000, '[')}) {
            server.On(path, answer);
            FailureOf<JsonError>(call());
        }
        server.On(path, sound);
        Await(call());
    }
};

TEST_F(DamagedAnswersTest, EveryCallEndsInAResultOrAWordedError) {
    const std::string block = R"("block":{"endTime":"t","bundle":{"messageId":1}})";
    Damage("/live/projects/pc/config.json",
           R"({"servers":[{"languageCodes":["ko"],"bundle":{},"state":1,"weight":1}],"authServer":{"baseUrl":"u"}})",
           [] { return KvWAS::Server::GetConfig(true); });
    Damage("/center/auth/login", R"({"accessToken":"t"})", [] { return KvWAS::Center::Login(true, "a", "p"); });
    Damage("/auth/login", R"({"accessToken":"t","userId":7})", [&] { return user.Login("u", "p"); });
    Damage("/users/checkUuid", R"({"exists":true})", [&] { return user.CheckUuid("u"); });
    Damage("/users/load", R"({"accountUuids":["a"],)" + block + "}",
           [&] { return user.Load<Block>(Platform::Android, "1"); });
    Damage("/accounts/load", R"({"accountId":42,)" + block + "}", [&] { return account.Load<Json>(); });
    // The saveCount is the largest 32-bit int, so the sound answer already sits on the edge of the
    // range.
    Damage("/accounts/cloudLoad", R"({"cloud":{"data":{"stage":3},"saveToken":"s","saveCount":2147483647}})",
           [&] { return account.CloudLoad<Progress>(); });
    Damage("/accounts/cloudSave", R"({"saveToken":"next"})", [&] { return account.CloudSave(CloudLoadData<int>{}); });
    Damage("/inGameMail/getReceivableInGameMail", R"({"mails":[{"id":3,"inGameMailForm":{"bundle":{"hero":"Ada"}}}]})",
           [&] { return KvWAS::InGameMail(account).GetReceivableInGameMail<Progress>(); });
}

// Each case is a reply cut short or malformed, an interim or redirect status with nothing usable
// after it, or a redirect to a file URL, which must not be followed.
TEST_F(DamagedAnswersTest, WhatIsNotHttpFailsTheCall) {
    for (const char* bytes :
         {"\x01\x02 noise", "HTTP/1.1 2", "HTTP/1.1 200 OK\r\nContent-Length: -5\r\n\r\n{}",
          "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n{}", "HTTP/1.1 200 OK\r\nContent-Type: appl",
          "HTTP/1.1 100 Continue\r\n\r\n", "HTTP/1.1 302 Found\r\nContent-Length: 0\r\n\r\n",
          "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n"}) {
        SCOPED_TRACE(bytes);
        SilentServer silent;
        auto call = user.PostBuffer<ResponseBase>(silent.url(), RequestEmpty{});
        // RequestEmpty is sent as {}, so a blank line followed by {} means the whole request has
        // arrived. The reply is written only then, and the failure can come from nothing but the
        // reply.
        PumpUntil([&] { return silent.HasReceived("\r\n\r\n{}"); });
        silent.HangUp(bytes);
        EXPECT_NE(FailureOf<RequestError>(std::move(call)), "");
    }
}

}  // namespace
}  // namespace Korvane::PelGameV2::WAS
