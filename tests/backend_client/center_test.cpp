/*
 * Checks the calls to the center: which host they reach, which token they carry, how uploads and
 * paths are written, and what is refused before sending. Most tests use the loopback server, which
 * answers at once. Where the raw bytes matter, a SilentServer holds the request until HangUp sends
 * the answer; such a task is started first, pumped until its bytes have arrived, and awaited last.
 */
#include "backend_client/center/center.h"

#include "backend_client/backend_test.h"
#include "support/silent_server.h"

namespace Korvane::PelGameV2::WAS {
namespace {

using testing::HasSubstr;
using Center = KvWAS::Center;
using CenterTest = BackendTest;

TEST_F(CenterTest, CallsCarryTheTokenOfTheLastLogin) {
    // The first argument picks the host: false leads to the sandbox, true to the live one.
    server.On("/sandbox-center/static-data/getWasBaseUrl/pc/s1", R"({"wasBaseUrl":"http://game"})");
    EXPECT_EQ(Await(Center::GetWasBaseUrl(false, "s1")).value().wasBaseUrl, "http://game");
    // Without a login the header is still sent, with no token behind the word.
    EXPECT_EQ(server.lastRequest().Header("AUTHORIZATION"), "Bearer");
    EXPECT_EQ(log().Count("http://game"), 1);

    server.On("/center/auth/login", R"({"accessToken":"op3rator"})");
    EXPECT_EQ(Await(Center::Login(true, "a@b.c", "secret")), "op3rator");
    EXPECT_EQ(lastBody(), R"({"email":"a@b.c","password":"secret"})");
    EXPECT_FALSE(server.lastRequest().Header("Content-Type"));
    // The address of a game server is logged, but a token must never reach the log.
    EXPECT_EQ(log().Count("op3rator"), 0);

    server.On("/center/asset-bundle/invalidate/pc/s1/1.0/Android/*", "1");
    server.On("/center/asset-bundle/invalidate/pc/s1/1.0/*", "2");
    EXPECT_EQ(Await(Center::BundleInvalidate<int>(true, "s1", "1.0", "Android")), 1);
    EXPECT_EQ(Await(Center::RootBundleInvalidate<int>(true, "s1", "1.0")), 2);
    EXPECT_EQ(lastBody(), "{}");
    // The token came from the login above and is carried by later calls without being passed in.
    EXPECT_EQ(server.lastRequest().Header("AUTHORIZATION"), "Bearer op3rator");
}

TEST_F(CenterTest, UploadsAreFormsWithTheFileFirst) {
    const std::string pngSignature = "\x89PNG\r\n\x1A\n";
    server.On("/center/s3-write/pc", "{}");

    // The zero byte at the end must arrive as well, which fails if the content is ever treated as
    // a C string.
    EXPECT_TRUE(Await(Center::UploadStaticData(true, "s1", "1.0", "a.png", pngSignature + '\0')));
    auto form = server.lastRequest().form;
    EXPECT_EQ(form["fileFullName"].data, "s1/staticData/1.0/a.png");
    EXPECT_EQ(form["fileBuffer"].data, pngSignature + '\0');
    EXPECT_EQ(form["fileBuffer"].fileName, "fileBuffer.png");
    EXPECT_EQ(form["fileBuffer"].contentType, "image/png");

    // The loopback server gives the form by name, which hides the order of its parts. The raw
    // bytes show it.
    crystalhold::SilentServer silent;
    KvWAS::Configure({.liveBaseUrl = silent.url()});
    auto upload = Center::UploadAssetBundle(true, "s1", "1.0", "Android", "a.bundle", pngSignature);
    // The file goes first, so once the full name has arrived the file's part is there too.
    PumpUntil([&] { return silent.HasReceived("\r\ns1/assetBundle/1.0/Android/a.bundle\r\n"); });
    EXPECT_THAT(silent.Received(), testing::ContainsRegex("name=\"fileBuffer\"; filename=\"fileBuffer.dat\"\r\n"
                                                          "Content-Type: application/octet-stream\r\n"));
    EXPECT_LT(silent.Received().find("fileBuffer"), silent.Received().find("fileFullName"));
    silent.HangUp("HTTP/1.1 413 Too Large\r\nContent-Length: 0\r\n\r\n");
    EXPECT_EQ(FailureOf(std::move(upload)), "HTTP status 413");
    EXPECT_EQ(log().lines.back(), "HTTP status 413");
}

TEST_F(CenterTest, ValuesCannotLeaveTheirPlaceInAPath) {
    // Traces the escaping: the space becomes %20, the question mark %3F, the backslash %5C and the
    // Korean letter its three UTF-8 bytes. The percent sign is escaped as well, so "%2e" goes out
    // as "%252e" and cannot turn into a dot. Slashes within the file name, the plus and the star
    // stay.
    server.On("/center/static-data/invalidate/pc/s%201/1.0+2/tables/%ED%83%91%3Fx=%252e%5C*", "");
    EXPECT_TRUE(Await(Center::S3Invalidate(true, "s 1", "1.0+2", "tables/탑?x=%2e\\*")));

    // Segments of one or two dots would climb to another path. They are refused in the file name,
    // the project's server and the version alike, and the one request counted is the call above.
    FailureOf(Center::S3Invalidate(true, "s1", "1.0", "a/../../b"));
    FailureOf(Center::GetWasBaseUrl(true, ".."));
    FailureOf(Center::BundleInvalidate<int>(true, "s1", "./1.0", "Android"));
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(CenterTest, TheGameServerRefreshSendsTheFixedAdminValues) {
    crystalhold::SilentServer silent;
    // This call goes to the address it is given and uses the configured admin values, so no login
    // comes first.
    auto refresh = Center::KvWasInvalidate(silent.url(), "key", "1.0", "a.json");
    PumpUntil([&] { return silent.HasReceived(R"({"adminKey":"key","version":"1.0","fileName":"a.json"})"); });
    EXPECT_THAT(silent.Received(), testing::StartsWith("POST /staticData/refreshPublicIpAddress "));
    EXPECT_THAT(silent.Received(), HasSubstr("\r\nAUTHORIZATION: Bearer admin.web.token\r\n"
                                             "Content-Type: application/json\r\nbodyhmac: twelve-chars\r\n"));
    // The status alone decides: a body that is not JSON still counts as success.
    silent.HangUp("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nnot JSON");
    EXPECT_TRUE(Await(std::move(refresh)));
}

TEST_F(CenterTest, WhatIsMissingIsNamedBeforeAnyRequest) {
    EXPECT_EQ(FailureOf(Center::BundleInvalidate<int>(true, "s1", "1.0", "")), "[BundleInvalidate] OS is Null");

    // Configure replaces all settings, so the signature and the base addresses set by the fixture
    // are now gone.
    KvWAS::Configure({.adminToken = "token"});
    EXPECT_THAT(FailureOf(Center::KvWasInvalidate(server.url(), "k", "1", "f")), HasSubstr("adminSignature"));

    KvWAS::SetProjectCode("");
    const std::string noProject = "[KvWAS] ProjectCode is null";
    // The same call named the OS above. Now the project code is named, so it is checked first.
    EXPECT_EQ(FailureOf(Center::BundleInvalidate<int>(true, "s1", "1.0", "")), noProject);
    EXPECT_EQ(FailureOf(Center::UploadStaticData(true, "s1", "1.0", "a", "")), noProject);
    EXPECT_EQ(FailureOf(Center::KvWasInvalidate(server.url(), "k", "1", "f")), noProject);
    // The login does not need a project code, so the missing address is what it reports.
    EXPECT_THAT(FailureOf(Center::Login(false, "a", "b")), HasSubstr("sandboxBaseUrl"));
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace Korvane::PelGameV2::WAS
