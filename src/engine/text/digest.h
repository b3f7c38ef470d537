#pragma once

#include <string>
#include <string_view>

namespace crystalhold {

/// The 16 raw bytes of the digest. It notices damage and is no defence against forgery.
std::string Md5(std::string_view bytes);

/// The 32 raw bytes of the digest.
std::string Sha256(std::string_view bytes);

}  // namespace crystalhold
