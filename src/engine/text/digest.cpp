/*
 * Both hashes go through one helper, which sizes the string by the algorithm and lets OpenSSL
 * write the raw bytes straight into it.
 */
#include "engine/text/digest.h"

#include <stdexcept>

#include <openssl/evp.h>

namespace crystalhold {
namespace {

std::string Digest(std::string_view bytes, const EVP_MD* algorithm) {
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    auto* output = reinterpret_cast<unsigned char*>(digest.data());
    // A zero result is a failure, so it throws rather than return a string of zeros.
    if (!EVP_Digest(bytes.data(), bytes.size(), output, nullptr, algorithm, nullptr)) {
        throw std::runtime_error(std::string("This system does not offer the digest ") + EVP_MD_get0_name(algorithm));
    }
    return digest;
}

}  // namespace

std::string Md5(std::string_view bytes) {
    return Digest(bytes, EVP_md5());
}

std::string Sha256(std::string_view bytes) {
    return Digest(bytes, EVP_sha256());
}

}  // namespace crystalhold
