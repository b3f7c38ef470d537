/*
 * Follows the chain of calls a client makes from the configuration to a cloud save, with each step
 * taking its address, token or id from the answer before it. The local server plays both the file
 * host and the game server, and its list of received requests shows what was sent and in which
 * order. The other tests look at the start of that chain: how the project code and the live flag
 * shape the addresses, and how server entries are read.
 */
#include "backend_client/backend_test.h"
#include "backend_client/config/server.h"

namespace Korvane::PelGameV2::WAS {
namespace {

using RoadTest = BackendTest;

// The order is fixed by the data: the configuration names the server, its version file gives the
// base URL, the login brings the token, and the user's load brings the account uuid. A missing
// link makes value() or at(0) throw, which ends the task with a failure.
Task<int> AdvanceOneStage() {
    const ResponseConfig config = (co_await KvWAS::Server::GetConfig(true)).value();
    const auto version = co_await KvWAS::Server::GetServerVersion<Json>("1.0.0", config.servers.value().at(0));

    KvWAS::User user(version.value().baseUrl.value());
    co_await user.Login("user-1", "비밀");
    const auto loaded = co_await user.Load<Block>(KvWAS::GetPlatform(), "1.0.0");

    KvWAS::Account account(user, loaded.value().accountUuids.value().at(0));
    // This load brings the accountId, 42 in the test below, that the cloud calls after it send in
    // their bodies.
    co_await account.Load<Block>();
    CloudLoadData<Progress> cloud = co_await account.CloudLoad<Progress>();
    ++cloud.data.value().stage;
    // Only the stage is changed here. CloudSave itself raises the count, so a loaded saveCount of
    // 7 goes out as 8.
    co_await account.CloudSave(cloud);
    co_return cloud.data->stage;
}

TEST_F(RoadTest, LeadsFromTheConfigurationToACloudSave) {
    server.On("/live/projects/pc/config.json",
              R"({"servers":[{"serverCode":"s1","cloudFrontUrl":")" + server.url() + R"(/cdn"}]})");
    server.On("/cdn/projects/pc/s1/serverVersions/1.0.0.json", R"({"baseUrl":")" + server.url() + R"(/game"})");
    // Member names match whatever their case, and unknown members are passed over: the token from
    // "AccessToken" shows up in the requests below.
    OnSigned("/game/auth/login", R"({"AccessToken":"t0ken","USERID":7,"unknown":[1]})");
    // The baseUrl in this answer must have no effect; the account calls still go to /game on the
    // same server.
    OnSigned("/game/users/load", R"({"accountUuids":["a-1"],"block":null,"baseUrl":"http://elsewhere.invalid"})");
    OnSigned("/game/accounts/load", R"({"accountId":42})");
    OnSigned("/game/accounts/cloudLoad",
             R"({"cloud":{"data":{"stage":3,"hero":"Ada"},"saveToken":"s","saveCount":7}})");
    OnSigned("/game/accounts/cloudSave", R"({"saveToken":"next"})");

    EXPECT_EQ(Await(AdvanceOneStage()), 4);
    EXPECT_TRUE(KvWAS::IsLive());

    std::vector<std::string> sent;
    for (const ReceivedRequest& request : server.requests()) {
        // A dash marks a request without an Authorization header, which holds up to and including
        // the login.
        sent.push_back(request.method + "|" + request.Header("Authorization").value_or("-") + "|" + request.body);
    }
    EXPECT_THAT(
        sent,
        testing::ElementsAre(
            "GET|-|", "GET|-|", R"(POST|-|{"userUuid":"user-1","password":"비밀"})",
            R"(POST|Bearer t0ken|{"platform":"Android","clientVersion":"1.0.0"})",
            R"(POST|Bearer t0ken|{"accountUuid":"a-1"})", R"(POST|Bearer t0ken|{"accountId":42})",
            R"(POST|Bearer t0ken|{"accountId":42,"saveToken":"s","saveCount":8,"data":{"stage":4,"hero":"Ada"}})"));
}

TEST_F(RoadTest, TheConfigurationKeepsTheFirstProjectCodeThatPassed) {
    server.On("/sandbox/projects/first/config.json", "{}");
    // Both calls are refused before the live flag is taken over, so IsLive stays false although
    // true was passed.
    KvWAS::SetProjectCode("");
    EXPECT_EQ(FailureOf(KvWAS::Server::GetConfig(true)), "[KvWAS] ProjectCode is null");
    EXPECT_EQ(FailureOf(KvWAS::Server::GetServerVersion<Json>("1", {})), "[KvWAS] ProjectCode is null");
    EXPECT_FALSE(KvWAS::IsLive());

    KvWAS::SetProjectCode("first");
    EXPECT_FALSE(Await(KvWAS::Server::GetConfig(false)).value().servers);
    // GetConfig goes on using "first", the code it was first called with successfully, while the
    // live flag still switches the folder from sandbox to live. GetServerVersion reads the current
    // code, so its path below has "second".
    KvWAS::SetProjectCode("second");
    FailureOf(KvWAS::Server::GetConfig(true));
    EXPECT_EQ(server.lastRequest().target, "/live/projects/first/config.json");
    // No answer is set for this path, so the call fails and only its target counts. Server code
    // and version are escaped as single path segments: a/b becomes a%2Fb and 1?# becomes 1%3F%23.
    FailureOf(KvWAS::Server::GetServerVersion<Json>("1?#", {.serverCode = "a/b", .cloudFrontUrl = server.url()}));
    EXPECT_EQ(server.lastRequest().target, "/projects/second/a%2Fb/serverVersions/1%3F%23.json");
}

TEST_F(RoadTest, ServersAreCarriedAsRead) {
    // The members stand in the order ToString writes them, since the comparison below is on the
    // exact text. The number in lmkServerName has to come out as a number again.
    const std::string full =
        R"({"serverCode":"s1","regionCode":"kr","s3BucketName":"b","s3BaseUrl":"u","cloudFrontUrl":"c",)"
        R"("languageCodes":["ko"],"countryCodes":["KR"],"bundle":{},"lmkServerName":5,"state":2,"isVisible":true,)"
        R"("weight":0.5,"isNew":true,"isOnlyCreate":true,"openTime":"t","pingUrl":"p"})";
    // The second entry gives its state by name where the first gives a number; both forms are
    // read.
    server.On("/live/projects/pc/config.json", R"({"servers":[)" + full + R"(,{"state":"Busy"}],"testVersion":"9"})");

    const ResponseConfig config = Await(KvWAS::Server::GetConfig(true)).value();
    EXPECT_EQ(config.testVersion, "9");
    EXPECT_EQ(config.servers.value().at(0).ToString(), full);
    EXPECT_EQ(config.servers->at(1).state, ServerState::Busy);
    EXPECT_FALSE(config.servers->at(1).BaseUrl());
}

}  // namespace
}  // namespace Korvane::PelGameV2::WAS
