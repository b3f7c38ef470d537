#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend_client/settings.h"
#include "backend_client/transport/errors.h"
#include "backend_client/transport/wire.h"
#include "engine/core/task.h"

namespace Korvane::PelGameV2::WAS {

using crystalhold::Task;

/// The kind of an outside sign-in.
enum class SocialProvider { None, GooglePlay, GameCenter, Email, Google, Apple };

enum class Platform { Editor, Android, iOS, StandaloneWindows64 };

/// The member's name, which is how requests carry it.
std::string ToString(Platform platform);

/// The root of the back-end client; docs/backend_client.md shows the order of the calls.
///
/// Every operation runs on the main thread and completes with its result or fails with an error. None has a time-out,
/// tries again, caches, or stores anything on the device. An empty optional is an answer that held no record.
class KvWAS {
public:
    class Server;
    class User;
    class Account;
    class InGameMail;
    class ServerTime;
    class Center;

    /// The name of the header that carries a request's signature.
    static constexpr const char* BodyHmac = "bodyhmac";

    KvWAS() = delete;

    static void Configure(Settings settings);

    /// Call it before anything else: the configuration URLs keep the code they are first built with.
    static void SetProjectCode(std::string code);
    static const std::string& ProjectCode();

    /// The environment of the last `Server::GetConfig`: live or sandbox.
    static bool IsLive();

    /// The platform that this build reports.
    static Platform GetPlatform() { return Platform::Android; }

    /// The provider's path segment. Throws `std::out_of_range` for `Google` and `Apple`, which have none.
    static std::string ToDtoString(SocialProvider socialProvider);

    /// Cancels every request in flight and stops every server clock. Users and accounts stay usable.
    static void RefreshCts();

    /// A GET without headers. Fails with a `RequestError` and logs nothing.
    static Task<std::string> Get(std::string url);

    template <class T>
    static Task<std::optional<T>> Get(std::string url) {
        return AnswerOf<T>(Get(std::move(url)));
    }
};

}  // namespace Korvane::PelGameV2::WAS
