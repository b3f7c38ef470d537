#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace crystalhold {

/// Sets a variable of the environment, or clears it for none, for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : _name(name) {
        if (const char* previous = std::getenv(name)) _previous = previous;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { _previous ? setenv(_name, _previous->c_str(), 1) : unsetenv(_name); }

private:
    const char* _name;
    std::optional<std::string> _previous;
};

}  // namespace crystalhold
