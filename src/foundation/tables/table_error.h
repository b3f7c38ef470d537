#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace crystalhold {

/// A design table or key table that is missing or malformed. The message says which, and why.
class TableError : public std::runtime_error {
public:
    TableError(std::string_view table, std::string_view reason)
        : std::runtime_error("Cannot load the table " + std::string(table) + ": " + std::string(reason)) {}

    /// The reason follows the name of the file that holds the table, when it came from one.
    TableError(std::string_view table, const std::filesystem::path& file, std::string_view reason)
        : TableError(table, file.empty() ? std::string(reason) : file.string() + ": " + std::string(reason)) {}
};

/// A table's text, and the file that it was read from, which its errors name. A text from elsewhere has no file.
struct TableText {
    TableText(std::string text, std::filesystem::path file = {}) : text(std::move(text)), file(std::move(file)) {}

    std::string text;
    std::filesystem::path file;
};

}  // namespace crystalhold
