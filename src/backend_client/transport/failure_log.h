#pragma once

#include <string_view>

#include "engine/io/http.h"

namespace Korvane::PelGameV2::WAS {

/// The server's explanation is an error when the call is going to fail, and a warning when it goes on without a result.
enum class OnFailure { Throw, Continue };

/// Logs a failed game-server call: the request with its credentials left out, the transport's error, and the server's
/// explanation when the body holds one.
void LogFailedPost(int number, std::string_view url, std::string_view requestText,
                   const crystalhold::HttpResponse& response, OnFailure onFailure);

}  // namespace Korvane::PelGameV2::WAS
