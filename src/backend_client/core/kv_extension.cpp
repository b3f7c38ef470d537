#include "backend_client/core/kv_extension.h"

namespace Korvane::PelGameV2::Core {

std::string KvExtension::ToShortCode(crystalhold::SystemLanguage systemLanguage) {
    using enum crystalhold::SystemLanguage;
    switch (systemLanguage) {
        case Korean: return "ko";
        case Chinese:
        case ChineseSimplified: return "zh-cn";
        case ChineseTraditional: return "zh-tw";
        case Japanese: return "ja";
        default: return "en";
    }
}

}  // namespace Korvane::PelGameV2::Core
