#pragma once

#include <memory>
#include <stdexcept>

namespace crystalhold {

/// Thrown out of a wait whose token was cancelled.
class OperationCancelled : public std::runtime_error {
public:
    OperationCancelled() : std::runtime_error("The operation was cancelled") {}
};

/// Tells an operation whether its source wants it to stop. A default token is never cancelled.
class CancellationToken {
public:
    bool isCancelled() const { return _cancelled && *_cancelled; }

    void ThrowIfCancelled() const {
        if (isCancelled()) throw OperationCancelled();
    }

private:
    friend class CancellationSource;
    std::shared_ptr<const bool> _cancelled;
};

/// Cancels all the tokens it gave out, for good. Tokens may outlive it.
class CancellationSource {
public:
    void Cancel() { *_cancelled = true; }
    bool isCancelled() const { return *_cancelled; }

    CancellationToken token() const {
        CancellationToken token;
        token._cancelled = _cancelled;
        return token;
    }

private:
    std::shared_ptr<bool> _cancelled = std::make_shared<bool>(false);
};

}  // namespace crystalhold
