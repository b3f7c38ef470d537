/*
 * Checks the calls of a user object: what each sends, what it makes of the answer, and when the
 * object's own state changes. The usual pattern is to set an answer for a path, await the call,
 * and compare the last body the server received as exact text, so the order of members counts. The
 * last test covers lifetime, with calls that are still running after their objects are gone.
 */
#include "backend_client/backend_test.h"

namespace Korvane::PelGameV2::WAS {
namespace {

using UserTest = BackendTest;

TEST_F(UserTest, OnlyASuccessfulLoginChangesTheUser) {
    EXPECT_FALSE(user.IsLogin());
    LogInAndLoad();
    // A refused status, an answer without a record and a userId of the wrong type. All three must
    // leave the earlier login whole, with id 7 and uuid "user-1".
    for (const auto& [body, status] : {std::pair{"{}", 401}, {"null", 200}, {R"({"userId":"x"})", 200}}) {
        OnSigned("/auth/login", body, status);
        FailureOf<std::runtime_error>(user.Login("other", "wrong"));
        EXPECT_TRUE(user.IsLogin());
        EXPECT_EQ(user.Id(), 7);
        EXPECT_EQ(user.Uuid(), "user-1");
    }

    OnSigned("/auth/login", R"({"accessToken":"","userId":-1})");
    // A call that succeeds is not the same as being logged in: this answer is accepted and
    // replaces the earlier login, and IsLogin turns false.
    EXPECT_TRUE(Await(user.Login("guest", "")));
    EXPECT_FALSE(user.IsLogin());
    OnSigned("/firebaseUser/create", "{}");
    Await(user.CreateFirebaseUser());
    EXPECT_EQ(lastBody(), R"({"accessToken":"Bearer "})");
    EXPECT_EQ(server.lastRequest().Header("Authorization"), "Bearer");
}

TEST_F(UserTest, EveryCallSendsItsBodyToItsPath) {
    OnSigned("/users/checkUuid", R"({"exists":true})");
    EXPECT_TRUE(Await(user.CheckUuid("u")));
    EXPECT_EQ(lastBody(), R"({"uuid":"u"})");

    OnSigned("/users/getFirebaseCustomToken", R"({"customToken":"c"})");
    EXPECT_EQ(Await(user.GetFirebaseUserAsync("u", "p")).value().customToken, "c");
    EXPECT_EQ(lastBody(), R"({"userUuid":"u","password":"p"})");

    OnSigned("/firebaseUser/create", R"({"userUuid":"u","userPassword":"p"})");
    EXPECT_EQ(Await(user.CreateFirebaseUser()).value().userPassword, "p");
    // Before a login the token is sent as null, not left out.
    EXPECT_EQ(lastBody(), R"({"accessToken":null})");

    OnSigned("/accountNickname/getNickname", R"({"nickname":"Ada"})");
    EXPECT_EQ(Await(user.GetNickName("a")).value().nickname, "Ada");
    EXPECT_EQ(lastBody(), R"({"accountUuid":"a"})");

    OnSigned("/accounts/tryCreate", R"({"stage":1})");
    EXPECT_EQ(Await(user.TryCreateAccount<Progress>("Ada")).value().stage, 1);
    EXPECT_EQ(lastBody(), R"({"nickname":"Ada"})");

    // A null answer means no account and gives an empty result. A nickname that was not passed is
    // left out of the body, unlike the accountUuid of the error report below, which is written as
    // null.
    OnSigned("/accounts/create", "null");
    EXPECT_FALSE(Await(user.CreateAccount<Progress>()));
    EXPECT_EQ(lastBody(), "{}");

    // ErrorReport completes whatever the body of the answer holds, so text that is not JSON does
    // no harm.
    OnSigned("/log/error", "not JSON");
    Await(user.ErrorReport("u", std::nullopt, "1.0", "", "trace", "line"));
    EXPECT_EQ(server.lastRequest().target, "/log/error");
    EXPECT_EQ(lastBody(), R"({"userUuid":"u","accountUuid":null,"clientVersion":"1.0","platform":"",)"
                          R"("stackTrace":"trace","log":"line"})");
}

TEST_F(UserTest, FindUserNeedsAProviderWithAPathSegment) {
    // Apple has no path segment and is refused before a request is made. None does have one, an
    // empty one, which gives the double slash below.
    FailureOf<std::out_of_range>(user.FindUser(SocialProvider::Apple, "k"));
    EXPECT_TRUE(server.requests().empty());

    OnSigned("/social//findUser", R"({"userId":1})");
    OnSigned("/social/gameCenter/findUser", R"({"userId":2})");
    EXPECT_EQ(Await(user.FindUser(SocialProvider::None, "k")).value().userId, 1);
    EXPECT_EQ(Await(user.FindUser(SocialProvider::GameCenter, "k")).value().userId, 2);
    EXPECT_EQ(lastBody(), R"({"providerKey":"k"})");
}

TEST_F(UserTest, CallsOutliveTheObjectsThatMadeThem) {
    LogInAndLoad();
    OnSigned("/accounts/cloudSave", R"({"saveToken":"next"})");
    // The temporaries here and in the next two lines are destroyed at the end of their statements,
    // before the calls are awaited. A call therefore has to keep what it needs itself and must not
    // refer back to the object.
    auto login = KvWAS::User(server.url()).Login("u", "p");
    auto load = KvWAS::Account(KvWAS::User(server.url()), "a").Load<Block>();
    auto save = KvWAS::Account(user, "a").CloudSave(CloudLoadData<Progress>{.data = Progress{}});
    EXPECT_TRUE(Await(std::move(login)));
    EXPECT_EQ(Await(std::move(load)).accountId, 42);
    Await(std::move(save));
}

}  // namespace
}  // namespace Korvane::PelGameV2::WAS
