#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Values from callers and servers go into URLs through these, so that none can lead a request to another endpoint.
// Characters that a path cannot hold are percent-encoded, and a "." or ".." segment throws `BackendError`.

namespace Korvane::PelGameV2::WAS {

/// "/a/b": each value stays one segment, whatever it holds.
std::string PathOf(std::initializer_list<std::string_view> values);

/// "/folder/file": the slashes of a file name are kept.
std::string PathOfFile(std::string_view fileName);

}  // namespace Korvane::PelGameV2::WAS
