#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace crystalhold {

/// A design table or key table that is missing or malformed. The message says which, and why.
class TableError : public std::runtime_error {
public:
    TableError(std::string_view table, std::string_view reason)
        : std::runtime_error("Cannot load the table " + std::string(table) + ": " + std::string(reason)) {}
};

}  // namespace crystalhold
