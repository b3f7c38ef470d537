#pragma once

#include <string>

namespace Korvane::PelGameV2::WAS {

/// The addresses and secrets of one back-end, for `KvWAS::Configure`. None has a built-in value. Fill in those that
/// your calls need: a call that finds its setting empty fails and names it.
struct Settings {
    /// The request key that signs game-server calls: 26 lower-case letters that the server also holds.
    std::string salt;

    // The origins that serve the project's configuration file.
    std::string liveConfigBaseUrl;
    std::string sandboxConfigBaseUrl;

    // The central service.
    std::string liveBaseUrl;
    std::string sandboxBaseUrl;

    // What `Center::KvWasInvalidate` shows a game server in place of a login and a computed signature.
    std::string adminToken;
    std::string adminSignature;
};

}  // namespace Korvane::PelGameV2::WAS
