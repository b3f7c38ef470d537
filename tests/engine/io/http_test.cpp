#include "engine/io/http.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/io/redirect.h"
#include "support/loopback_server.h"
#include "support/network_test.h"
#include "support/silent_server.h"

namespace crystalhold {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using HttpTest = NetworkTest;

Reply RedirectTo(const std::string& location, int status = 307) {
    return {.status = status, .headers = {{"Location", location}}};
}

TEST_F(HttpTest, FollowsRedirectsAndKeepsTheBodyOfAnErrorStatus) {
    LoopbackServer server;
    server.On("/temporary", [](const ReceivedRequest&) { return RedirectTo("/echo", 307); });
    server.On("/permanent", [](const ReceivedRequest&) { return RedirectTo("/echo", 308); });
    const std::string port = server.url().substr(server.url().rfind(':') + 1);
    // The same server, in the letter case that a server may write it in.
    server.On("/shouting", [port](const ReceivedRequest&) { return RedirectTo("HTTP://LOCALHOST:" + port + "/echo"); });
    server.On("/echo", [](const ReceivedRequest& request) { return Reply{.body = request.body}; });
    server.On("/busy", "come back later", 503);

    const std::string large(3'000'000, '\0');
    const std::string shouted = "http://localhost:" + port + "/shouting";
    for (const std::string& url : {server.url() + "/temporary", server.url() + "/permanent", shouted}) {
        const HttpResponse echo = Await(SendHttpRequest(
            {.method = HttpMethod::Post, .url = url, .headers = {{"Authorization", "t"}}, .body = large}));
        EXPECT_TRUE(echo.succeeded()) << url << ": " << echo.error;
        EXPECT_TRUE(echo.body == large) << url;
        EXPECT_EQ(server.lastRequest().method, "POST") << url;
        EXPECT_EQ(server.lastRequest().Header("Authorization"), "t") << url;
    }

    const HttpResponse busy = Await(SendHttpRequest({.url = server.url() + "/busy"}));
    EXPECT_EQ(busy.error, "HTTP status 503");
    EXPECT_EQ(busy.body, "come back later");
}

TEST_F(HttpTest, TakesNoBodyOrHeaderToAnotherServerThroughARedirect) {
    LoopbackServer here;
    LoopbackServer elsewhere;
    const std::string away = elsewhere.url() + "/page";
    here.On("/keep", [&](const ReceivedRequest&) { return RedirectTo(away + "?signature=abc"); });
    for (const int status : {300, 301, 302, 303, 304, 305, 306}) {
        here.On(fmt::format("/status/{}", status),
                [&, status](const ReceivedRequest&) { return RedirectTo(away, status); });
    }
    elsewhere.On("/page", "moved");
    elsewhere.On("/page?signature=abc", "moved");
    const std::string withUser = "http://user:secret@" + here.url().substr(std::string_view("http://").size());

    const std::string refused = "redirect to " + away + " was not followed";
    const struct {
        HttpRequest request;
        int status;         ///< 200 where the redirect is followed.
        std::string error;  ///< Part of the error, where it is not.
    } cases[] = {
        {{.method = HttpMethod::Post, .url = here.url() + "/keep", .body = "password"}, 307, refused},
        {{.url = here.url() + "/keep", .headers = {{"authorization", "Bearer token"}}}, 307, refused},
        {{.url = here.url() + "/keep", .headers = {{"bodyhmac", "signature"}, {"Content-Type", "text/plain"}}},
         307,
         refused},
        {{.url = here.url() + "/keep", .headers = {{"Accept", "text/plain"}}}, 200, ""},
        // A 301, 302 or 303 goes on as a GET, without the body.
        {{.method = HttpMethod::Post, .url = here.url() + "/status/301", .body = "password"}, 200, ""},
        {{.method = HttpMethod::Post, .url = here.url() + "/status/302", .body = "password"}, 200, ""},
        {{.method = HttpMethod::Post, .url = here.url() + "/status/303", .body = "password"}, 200, ""},
        // The other 3xx are no redirects, whatever Location they give: the answer is the caller's.
        {{.url = here.url() + "/status/300"}, 300, "HTTP status 300"},
        {{.method = HttpMethod::Post, .url = here.url() + "/status/304", .body = "password"}, 304, "HTTP status 304"},
        {{.url = here.url() + "/status/305", .headers = {{"Accept", "text/plain"}}}, 305, "HTTP status 305"},
        {{.url = here.url() + "/status/306"}, 306, "HTTP status 306"},
        // The user part is the caller's credential for this server alone, sent as Authorization.
        {{.url = withUser + "/keep"}, 200, ""},
    };
    for (const auto& [request, status, error] : cases) {
        const std::size_t arrivedBefore = elsewhere.requests().size();
        const HttpResponse response = Await(SendHttpRequest(request));
        const bool followed = status == 200;
        EXPECT_EQ(elsewhere.requests().size(), arrivedBefore + (followed ? 1 : 0)) << request.url;
        EXPECT_EQ(response.status, status) << request.url;
        if (followed) {
            EXPECT_EQ(response.body, "moved") << request.url;
            continue;
        }
        EXPECT_THAT(response.error, HasSubstr(error)) << request.url;
        EXPECT_THAT(response.error, Not(HasSubstr("abc")));
    }
    // The last case's user part reached its own server, and only that one.
    ASSERT_TRUE(here.lastRequest().Header("Authorization"));
    for (const ReceivedRequest& arrived : elsewhere.requests()) {
        EXPECT_EQ(arrived.method, "GET");
        EXPECT_THAT(arrived.body, IsEmpty());
        EXPECT_EQ(arrived.Header("Authorization"), std::nullopt);
    }
}

TEST_F(HttpTest, GivesUpOnARedirectWithoutEnd) {
    LoopbackServer server;
    server.On("/loop", [](const ReceivedRequest&) { return RedirectTo("/loop", 302); });
    const HttpResponse response = Await(SendHttpRequest({.url = server.url() + "/loop"}));
    EXPECT_THAT(response.error, HasSubstr("redirected more than 32 times"));
    EXPECT_EQ(server.requests().size(), 33);
}

// https to http cannot be made through a real request, because the layer trusts no certificate of the loopback
// https server; those cases are held to the rule alone.
TEST(RedirectTest, NeverLeavesHttpsAndTakesNothingToAnotherServer) {
    const struct {
        HttpMethod method;
        int status;
        std::string from;
        std::string to;
        HttpMethod goesOnAs;
        std::string refusal;
    } cases[] = {
        {HttpMethod::Get, 307, "https://a.test/x", "http://a.test/x", HttpMethod::Get, "because it leaves https"},
        {HttpMethod::Post, 308, "https://a.test:443/x", "http://a.test:80/x", HttpMethod::Post, "it leaves https"},
        {HttpMethod::Get, 307, "https://a.test/x", "https://b.test/y", HttpMethod::Get, ""},
        {HttpMethod::Post, 307, "https://a.test/x", "https://a.test:8443/y", HttpMethod::Post, "to another server"},
        {HttpMethod::Post, 307, "http://a.test:80/x", "http://A.test/y", HttpMethod::Post, ""},
        {HttpMethod::Post, 308, "http://a.test/x", "HTTP://A.TEST/y", HttpMethod::Post, ""},
        {HttpMethod::Post, 301, "http://a.test/x", "http://b.test/y", HttpMethod::Get, ""},
        {HttpMethod::Post, 302, "http://a.test/x", "http://b.test/y", HttpMethod::Get, ""},
        {HttpMethod::Post, 303, "http://a.test/x", "http://b.test/y", HttpMethod::Get, ""},
        {HttpMethod::Post, 307, "http://a.test/x", "http://b.test/y", HttpMethod::Post, "to another server"},
        {HttpMethod::Post, 307, "http://a.test/x", "http://a.test:8080/y", HttpMethod::Post, "to another server"},
        // An upgrade to https on the same host name keeps the body.
        {HttpMethod::Post, 307, "http://a.test/x", "https://a.test/x", HttpMethod::Post, ""},
        {HttpMethod::Post, 308, "http://a.test:80/x", "https://A.TEST:443/x", HttpMethod::Post, ""},
        {HttpMethod::Post, 307, "http://a.test:8080/x", "https://a.test:8080/x", HttpMethod::Post, ""},
        {HttpMethod::Post, 307, "http://a.test:8080/x", "https://a.test:8443/x", HttpMethod::Post, "to another server"},
        {HttpMethod::Post, 307, "http://a.test/x", "https://a.test:8443/x", HttpMethod::Post, "to another server"},
        {HttpMethod::Post, 307, "http://a.test/x", "https://b.test/x", HttpMethod::Post, "to another server"},
        {HttpMethod::Get, 307, "http://a.test/x", "ftp://a.test/x", HttpMethod::Get, "neither http nor https"},
        // A link-local address is another server on another interface.
        {HttpMethod::Post, 307, "http://[fe80::1%25eth0]/x", "http://[fe80::1%25eth1]/y", HttpMethod::Post,
         "to another server"},
        {HttpMethod::Post, 307, "http://[fe80::1]/x", "http://[fe80::1%25eth0]/y", HttpMethod::Post,
         "to another server"},
        {HttpMethod::Post, 307, "http://[fe80::1%25eth0]/x", "http://[FE80::1%25eth0]:80/y", HttpMethod::Post, ""},
        // The error text keeps no part of the login: user, password or options.
        {HttpMethod::Get, 307, "http://a.test/x", "imap://user;AUTH=secret:word@a.test/x", HttpMethod::Get,
         "The redirect to imap://a.test:143/x was not followed"},
    };
    for (const auto& [method, status, from, to, goesOnAs, refusal] : cases) {
        const HttpRequest request{.method = method, .url = from, .body = method == HttpMethod::Post ? "password" : ""};
        const HttpRequest redirected = Redirected(request, status, to);
        EXPECT_EQ(redirected.method, goesOnAs) << status << " from " << from;
        EXPECT_EQ(redirected.body, goesOnAs == HttpMethod::Post ? "password" : "") << status << " from " << from;
        const std::optional<std::string> found = FindRedirectRefusal(request, redirected);
        EXPECT_EQ(found.has_value(), !refusal.empty()) << from << " to " << to;
        if (found) EXPECT_THAT(*found, HasSubstr(refusal)) << from << " to " << to;
    }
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

TEST_F(HttpTest, CancellingWhileARedirectWaitsOnItsServerAbortsIt) {
    LoopbackServer here;
    SilentServer there;
    here.On("/", [&](const ReceivedRequest&) { return RedirectTo(there.url() + "/next", 302); });
    CancellationSource source;
    Task<HttpResponse> request = SendHttpRequest({.url = here.url()}, source.token());
    PumpUntil([&] { return there.HasReceived("GET /next"); });

    source.Cancel();
    EXPECT_THROW(Await(std::move(request)), OperationCancelled);
    PumpUntil([&] { return there.ClientHungUp(); });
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
