/*
 * Builds the path part of URLs from separate values. Both public functions put a slash before each
 * segment and pass it through `EncodeSegment`. They differ in what a slash in the input means:
 * "a/b" becomes "/a%2Fb" in `PathOf` and "/a/b" in `PathOfFile`.
 */
#include "backend_client/transport/url_path.h"

#include <fmt/format.h>

#include "backend_client/transport/errors.h"
#include "engine/text/strings.h"

namespace Korvane::PelGameV2::WAS {
namespace {

/// RFC 3986, section 3.3.
bool FitsInSegment(char character) {
    // Lower-case letters suffice, as the character is lowered first. `%` is not in the list, so
    // text that is already encoded gets encoded again: "%20" becomes "%2520".
    constexpr std::string_view allowed = "abcdefghijklmnopqrstuvwxyz0123456789-._~!$&'()*+,;=:@";
    return allowed.find(crystalhold::ToLower(character)) != std::string_view::npos;
}

std::string EncodeSegment(std::string_view value) {
    // Also between encoded slashes, which some servers decode before they resolve the path.
    for (const std::string_view piece : crystalhold::Split(value, '/')) {
        if (piece == "." || piece == "..") throw BackendError(fmt::format("[KvWAS] \"{}\" cannot be in a path", value));
    }
    std::string segment;
    for (const char character : value) {
        if (FitsInSegment(character)) {
            segment += character;
        } else {
            // The cast keeps bytes above 0x7F from being formatted as negative numbers. UTF-8 goes
            // byte by byte: "é" gives "%C3%A9".
            segment += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return segment;
}

}  // namespace

std::string PathOf(std::initializer_list<std::string_view> values) {
    std::string path;
    for (const std::string_view value : values) path += "/" + EncodeSegment(value);
    return path;
}

std::string PathOfFile(std::string_view fileName) {
    std::string path;
    for (const std::string_view name : crystalhold::Split(fileName, '/')) path += "/" + EncodeSegment(name);
    return path;
}

}  // namespace Korvane::PelGameV2::WAS
