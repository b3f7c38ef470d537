#include "engine/text/base64.h"

#include <openssl/evp.h>

namespace crystalhold {

std::string EncodeBase64(std::string_view bytes) {
    // OpenSSL also writes a terminating zero, for which a string always has room.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    // OpenSSL takes "=" anywhere for a zero digit and skips white space at the ends, so the form is checked here.
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    const std::size_t fill = text.size() - digits.size();
    if (text.size() % 4 != 0 || fill > 2 || digits.find_first_not_of(alphabet) != std::string_view::npos) {
        return std::nullopt;
    }

    std::string bytes(text.size() / 4 * 3, '\0');
    EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), reinterpret_cast<const unsigned char*>(text.data()),
                    static_cast<int>(text.size()));
    bytes.resize(bytes.size() - fill);
    return bytes;
}

}  // namespace crystalhold
