#pragma once

#include "backend_client/kv_was.h"

namespace Korvane::PelGameV2::WAS {

struct ResponseWasBaseUrl {
    Text wasBaseUrl;

    friend void from_json(const Json& json, ResponseWasBaseUrl& response) {
        ReadMember(json, "wasBaseUrl", response.wasBaseUrl);
    }
};

/// The operators' calls to the central service: publishing files and clearing them from caches.
///
/// `isLive` chooses between the live and the sandbox service. Every call but `Login` needs the project code, and
/// carries the token of the last `Login`. A failed request is logged and fails the call with a `RequestError`.
class KvWAS::Center {
public:
    Center() = delete;

    /// Completes with the admin token.
    static Task<Text> Login(bool isLive, Text configEmail, Text password);

    /// The address of a game server, for `KvWasInvalidate`.
    static Task<std::optional<ResponseWasBaseUrl>> GetWasBaseUrl(bool isLive, std::string serverCode);

    /// Writes the bytes to the project's storage under the key `fileFullName`.
    template <class T>
    static Task<std::optional<T>> S3Write(bool isLive, std::string fileFullName, std::string buffer) {
        return AnswerOf<T>(PostFile(isLive, std::move(fileFullName), std::move(buffer)));
    }

    static Task<bool> UploadStaticData(bool isLive, std::string serverCode, std::string version, std::string fileName,
                                       std::string buffer);
    static Task<bool> UploadAssetBundle(bool isLive, std::string serverCode, std::string version,
                                        std::string buildTarget, std::string fileName, std::string buffer);

    /// Clears one static-data file from the content-delivery network.
    static Task<bool> S3Invalidate(bool isLive, std::string serverCode, std::string clientVersion,
                                   std::string fileName);

    /// Clears a version's asset bundles for one system, which must be named.
    template <class T>
    static Task<std::optional<T>> BundleInvalidate(bool isLive, std::string serverCode, std::string clientVersion,
                                                   std::string os) {
        return AnswerOf<T>(PostInvalidation(isLive, std::move(serverCode), std::move(clientVersion), std::move(os)));
    }

    /// Clears a version's asset bundles for all systems.
    template <class T>
    static Task<std::optional<T>> RootBundleInvalidate(bool isLive, std::string serverCode, std::string clientVersion) {
        return AnswerOf<T>(PostInvalidation(isLive, std::move(serverCode), std::move(clientVersion), std::nullopt));
    }

    /// Tells a game server itself about a changed file, with the admin token and signature of the settings.
    static Task<bool> KvWasInvalidate(std::string wasBaseUrl, Text adminKey, Text version, Text fileName);

private:
    static Task<std::string> PostFile(bool isLive, std::string fileFullName, std::string buffer);
    static Task<std::string> PostInvalidation(bool isLive, std::string serverCode, std::string clientVersion,
                                              std::optional<std::string> os);
};

}  // namespace Korvane::PelGameV2::WAS
