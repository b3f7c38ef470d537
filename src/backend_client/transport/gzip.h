#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace Korvane::PelGameV2::WAS {

/// Compression of texts, and the digest that signs requests. Bytes are held in strings.
class GZIP {
public:
    GZIP() = delete;

    /// Base64 of the SHA-256 digest: 44 characters.
    static std::string SHA256Hash(std::string_view data);

    /// One complete gzip stream of a UTF-8 text.
    static std::string Zip(std::string_view str);

    /// The text in one gzip stream, with U+FFFD for what is not UTF-8.
    /// Throws `std::invalid_argument` when the stream is damaged or cut short.
    static std::string Unzip(std::string_view bytes);

    /// Copies what is left of `src`.
    static void CopyTo(std::istream& src, std::ostream& dest);
};

}  // namespace Korvane::PelGameV2::WAS
