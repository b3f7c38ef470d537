/*
 * Sets up the backend tests: configures the library to talk to one loopback server and checks each
 * signed request as the game server would. OnSigned registers the replies, and LogInAndLoad uses
 * it to bring the user and then the account into a ready state.
 */
#include "backend_client/backend_test.h"

#include <array>

#include <openssl/evp.h>
#include <openssl/sha.h>

namespace Korvane::PelGameV2::WAS {
namespace {

constexpr const char* requestKey = "abcdefghijklmnopqrstuvwxyz";

/// Shares no code with the client.
std::string SignatureOf(const std::string& body) {
    // The signature is the SHA-256 of the body followed directly by the key, written as Base64.
    const std::string signedText = body + requestKey;
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(signedText.data()), signedText.size(), digest.data());
    // The 32 bytes of the digest become 44 characters, and EVP_EncodeBlock adds a closing zero.
    std::array<unsigned char, 45> text{};
    EVP_EncodeBlock(text.data(), digest.data(), digest.size());
    return reinterpret_cast<const char*>(text.data());
}

}  // namespace

BackendTest::BackendTest() {
    // Each host gets its own path prefix, so the path of a request shows which host the client
    // chose.
    KvWAS::Configure({.salt = requestKey,
                      .liveConfigBaseUrl = server.url() + "/live",
                      .sandboxConfigBaseUrl = server.url() + "/sandbox",
                      .liveBaseUrl = server.url() + "/center",
                      .sandboxBaseUrl = server.url() + "/sandbox-center",
                      .adminToken = "admin.web.token",
                      .adminSignature = "twelve-chars"});
    KvWAS::SetProjectCode("pc");
}

void BackendTest::OnSigned(const std::string& path, std::string body, int status) {
    // The reply is captured by value, because the handler runs long after this call has returned.
    server.On(path, [reply = Reply{status, std::move(body)}](const ReceivedRequest& request) {
        const bool isGenuine = request.method == "POST" && request.Header("bodyhmac") == SignatureOf(request.body) &&
                               request.Header("Content-Type") == "application/json";
        return isGenuine ? reply : Reply{.status = 401};
    });
}

void BackendTest::LogInAndLoad() {
    OnSigned("/auth/login", R"({"accessToken":"t0ken","userId":7})");
    OnSigned("/accounts/load", R"({"accountId":42})");
    Await(user.Login("user-1", "secret"));
    Await(account.Load<Block>());
}

}  // namespace Korvane::PelGameV2::WAS
