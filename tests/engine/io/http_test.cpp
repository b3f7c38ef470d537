#include "engine/io/http.h"

#include <gmock/gmock.h>

#include "support/loopback_server.h"
#include "support/network_test.h"
#include "support/silent_server.h"

namespace crystalhold {
namespace {

using testing::HasSubstr;
using testing::Not;
using HttpTest = NetworkTest;

TEST_F(HttpTest, FollowsRedirectsAndKeepsTheBodyOfAnErrorStatus) {
    LoopbackServer server;
    server.On("/old", [](const ReceivedRequest&) { return Reply{.status = 307, .headers = {{"Location", "/echo"}}}; });
    server.On("/echo", [](const ReceivedRequest& request) { return Reply{.body = request.body}; });
    server.On("/busy", "come back later", 503);

    const std::string large(3'000'000, '\0');
    const HttpResponse echo =
        Await(SendHttpRequest({.method = HttpMethod::Post, .url = server.url() + "/old", .body = large}));
    EXPECT_TRUE(echo.succeeded());
    EXPECT_TRUE(echo.body == large);

    const HttpResponse busy = Await(SendHttpRequest({.url = server.url() + "/busy"}));
    EXPECT_EQ(busy.error, "HTTP status 503");
    EXPECT_EQ(busy.body, "come back later");
}

TEST_F(HttpTest, SendsHeadersAsGivenAndReportsADroppedConnection) {
    SilentServer server;
    Task<HttpResponse> request = SendHttpRequest(
        {.method = HttpMethod::Post, .url = server.url(), .headers = {{"zeta", "1"}, {"ALPHA", ""}}, .body = "end"});
    PumpUntil([&] { return server.HasReceived("\r\n\r\nend"); });
    EXPECT_THAT(server.Received(), HasSubstr("\r\nzeta: 1\r\nALPHA:\r\n"));
    EXPECT_THAT(server.Received(), Not(HasSubstr("Content-Type")));

    server.HangUp("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf");
    EXPECT_FALSE(Await(std::move(request)).succeeded());
}

TEST_F(HttpTest, FramesGoOnWhileARequestHangsAndCancellingAbortsIt) {
    SilentServer server;
    CancellationSource source;
    Task<HttpResponse> request = SendHttpRequest({.url = server.url()}, source.token());
    PumpUntil([&] { return server.HasReceived("GET /"); });
    RunFrames(100);
    EXPECT_TRUE(request.isRunning());

    source.Cancel();
    EXPECT_THROW(Await(std::move(request)), OperationCancelled);
    PumpUntil([&] { return server.ClientHungUp(); });
}

TEST_F(HttpTest, RefusesOtherSchemesAndInjectedHeaders) {
    LoopbackServer server;
    server.On("/", "welcome");
    const std::string host = server.url().substr(std::string_view("http://").size());
    for (const std::string& url : {std::string("file:///etc/passwd"), host}) {
        EXPECT_FALSE(Await(SendHttpRequest({.url = url})).succeeded()) << url;
    }
    EXPECT_FALSE(Await(SendHttpRequest({.url = server.url(), .headers = {{"A", "1\r\nB: 2"}}})).succeeded());
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpTest, RefusesAnUntrustedCertificateBeforeSendingAnything) {
    LoopbackServer server(LoopbackServer::Security::SelfSigned);
    server.On("/login", "welcome");
    const HttpResponse response =
        Await(SendHttpRequest({.method = HttpMethod::Post, .url = server.url() + "/login", .body = "secret"}));
    EXPECT_THAT(response.error, HasSubstr("self-signed certificate"));
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace crystalhold
