#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace crystalhold {

/// Puts the device in another time zone for as long as it lives.
class ScopedTimeZone {
public:
    /// `rule` is in the POSIX form, whose sign is the reverse of the usual one: "KST-9" is nine hours ahead of UTC.
    explicit ScopedTimeZone(const char* rule) {
        if (const char* previous = std::getenv("TZ")) _previous = previous;
        setenv("TZ", rule, 1);
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;
    ~ScopedTimeZone() { _previous ? setenv("TZ", _previous->c_str(), 1) : unsetenv("TZ"); }

private:
    std::optional<std::string> _previous;
};

}  // namespace crystalhold
