#pragma once

#include <stdexcept>
#include <string>

namespace Korvane::PelGameV2::WAS {

/// A call that the library or the server refused. An unreadable answer is a `JsonError` instead, and a cancelled call
/// fails with the engine's cancellation error.
class BackendError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A request that did not complete or was answered with an HTTP error status.
class RequestError : public BackendError {
public:
    RequestError(const std::string& message, int status) : BackendError(message), _status(status) {}

    /// 0 when no answer came.
    int status() const { return _status; }

private:
    int _status;
};

}  // namespace Korvane::PelGameV2::WAS
