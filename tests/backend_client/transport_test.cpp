/*
 * Tests the layer below the backend calls: header order, logging, reading of GET answers,
 * cancellation, signing keys and gzip. Where the content of an answer matters, the scripted server
 * replies; where a request has to stay open or be read byte by byte, a silent server holds it. The
 * log kept by the fixture is compared line by line, so its wording and its order are part of what
 * is tested.
 */
#include <map>
#include <sstream>

#include "backend_client/backend_test.h"
#include "backend_client/transport/gzip.h"
#include "support/silent_server.h"

namespace Korvane::PelGameV2::WAS {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using TransportTest = BackendTest;

TEST_F(TransportTest, HeadersGoOutInOrderAndADroppedConnectionFailsTheCall) {
    LogInAndLoad();
    crystalhold::SilentServer silent;
    auto call = user.PostBuffer<ResponseBase>(silent.url(), RequestEmpty{});
    PumpUntil([&] { return silent.HasReceived("\r\n\r\n{}"); });
    // 43 characters and one equals sign are the Base64 form of 32 bytes.
    EXPECT_THAT(silent.Received(), testing::ContainsRegex("\r\nAuthorization: Bearer t0ken\r\nbodyhmac: [^\r]{43}=\r\n"
                                                          "Content-Type: application/json\r\n"));
    silent.HangUp();
    FailureOf<RequestError>(std::move(call));
}

TEST_F(TransportTest, AFailedPostIsLoggedWithoutCredentials) {
    OnSigned("/no", R"({"statusCode":403,"message":"Forbidden"})", 403);
    // The secrets sit at the top level and inside an array, and SaveToken starts with a capital:
    // masking must reach every depth and ignore case.
    const Json body =
        Json::parse(R"({"user":"u","password":"p","accessToken":"a","data":[{"SaveToken":"s"}],"providerKey":"k"})");

    EXPECT_EQ(FailureOf(user.PostBuffer<ResponseBase>(server.url() + "/no", body)), "HTTP status 403");
    EXPECT_EQ(log().lines.at(0),
              "<color=#f00>[ > #0 " + server.url() + "/no ] " +
                  R"({"user":"u","password":"***","accessToken":"***","data":[{"SaveToken":"***"}],)" +
                  R"("providerKey":"***"}</color>)");
    // The caller's exception holds the status alone; the server's own message is found only in the
    // log.
    EXPECT_THAT(log().errors, ElementsAre("HTTP status 403", "[403] Forbidden"));

    log().errors.clear();
    // This variant returns an empty result instead of throwing, and the server's message moves
    // from the errors to the plain lines.
    EXPECT_FALSE(Await(user.PostBufferWithoutException<ResponseBase>(server.url() + "/no", body)));
    EXPECT_THAT(log().errors, ElementsAre("HTTP status 403"));
    EXPECT_EQ(log().lines.back(), "[403] Forbidden");

    // This body is not JSON and has no message to extract, so the status is the last thing logged.
    OnSigned("/no", "<html>", 502);
    FailureOf(user.PostBuffer<ResponseBase>(server.url() + "/no", body));
    EXPECT_EQ(log().lines.back(), "HTTP status 502");
}

TEST_F(TransportTest, AGetTellsNoRecordFromABrokenOneAndLogsNothing) {
    const std::string url = server.url() + "/file";
    // Read as a type, both answers mean that there is no record, which is not an error. Read as
    // text, they come back unchanged.
    for (const char* nothing : {"null", ""}) {
        server.On("/file", nothing);
        EXPECT_FALSE(Await(KvWAS::Get<Progress>(url)));
        EXPECT_EQ(Await(KvWAS::Get(url)), nothing);
    }
    // Cut off, wrong type of member, wrong type of root: each must fail for a class and for a map
    // alike, and not pass as a missing record.
    for (const char* broken : {R"({"stage":)", R"({"stage":"x"})", "[]"}) {
        server.On("/file", broken);
        FailureOf<JsonError>(KvWAS::Get<Progress>(url));
        FailureOf<JsonError>(KvWAS::Get<std::map<std::string, int>>(url));
    }
    server.On("/file", "NoSuchKey", 404);
    EXPECT_EQ(FailureOf(KvWAS::Get(url)), "HTTP status 404\nNoSuchKey");
    EXPECT_TRUE(log().lines.empty());
}

TEST_F(TransportTest, ARefreshCancelsWhatIsInFlightAndNothingAfterIt) {
    crystalhold::SilentServer silent;
    KvWAS::User stuck(silent.url());
    auto get = KvWAS::Get(silent.url());
    auto post = stuck.PostBufferWithoutException<ResponseBase>(silent.url(), RequestEmpty{});
    PumpUntil([&] { return silent.HasReceived("HTTP/1.1"); });

    KvWAS::RefreshCts();
    // Cancellation gets through even PostBufferWithoutException, and it is not logged as a failed
    // request.
    FailureOf<crystalhold::OperationCancelled>(std::move(get));
    FailureOf<crystalhold::OperationCancelled>(std::move(post));
    EXPECT_TRUE(log().lines.empty());
    PumpUntil([&] { return silent.ClientHungUp(); });

    // The report is already under way when the second refresh comes. ErrorReport does not pass the
    // cancellation on to its caller; it logs one line and completes.
    Task<> report = stuck.ErrorReport("u", "a", "1", "p", "s", "l");
    KvWAS::RefreshCts();
    Await(std::move(report));
    EXPECT_THAT(log().lines, ElementsAre(HasSubstr("cancelled")));
    // Calls made after a refresh work as usual.
    LogInAndLoad();
}

TEST_F(TransportTest, ATokenCannotSmuggleInAHeader) {
    OnSigned("/auth/login", R"({"accessToken":"x\r\nAdmin: yes","userId":1})");
    Await(user.Login("u", "p"));
    EXPECT_THAT(FailureOf(user.CheckUuid("u")), HasSubstr("line break"));
    // The login is the only request: the token is refused when the header is built, before
    // anything is sent.
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(TransportTest, AMissingRequestKeyIsNamed) {
    KvWAS::Configure({});
    EXPECT_THAT(FailureOf(user.CheckUuid("u")), EndsWith("salt is missing"));
    EXPECT_TRUE(server.requests().empty());
}

TEST(Gzip, RoundTripsAndRefusesACutStream) {
    std::string longText;
    // The text comes to more than 200,000 bytes, and the largest square, 19999 * 19999, still fits
    // an int.
    for (int i = 0; i < 20'000; ++i) longText += std::to_string(i * i) + "탑";
    for (const std::string& text : {std::string(), longText}) {
        const std::string zipped = GZIP::Zip(text);
        EXPECT_TRUE(zipped.starts_with("\x1F\x8B"));
        EXPECT_TRUE(GZIP::Unzip(zipped) == text);
        // A gzip stream ends with a checksum and a length, so dropping one byte damages only that
        // trailer. The data itself could still be unpacked in full, and the cut must be noticed
        // all the same.
        EXPECT_THROW(GZIP::Unzip(zipped.substr(0, zipped.size() - 1)), std::invalid_argument);

        std::istringstream source(zipped);
        std::ostringstream copy;
        GZIP::CopyTo(source, copy);
        EXPECT_TRUE(copy.str() == zipped);
    }
}

}  // namespace
}  // namespace Korvane::PelGameV2::WAS
