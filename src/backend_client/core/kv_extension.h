#pragma once

#include <string>

#include "backend_client/core/kv_helper.h"
#include "engine/platform/platform.h"

namespace Korvane::PelGameV2::Core {

class KvExtension {
public:
    KvExtension() = delete;

    /// ISO 8601 with seven digits of fraction and the zone of the time's kind.
    static std::string ToIsoString(DateTime dateTime) { return dateTime.ToFullIso8601(); }

    /// "ko", "zh-cn", "zh-tw" or "ja", and "en" for every other language.
    static std::string ToShortCode(crystalhold::SystemLanguage systemLanguage);

    template <class T>
    static T& GetOrAddComponent(GameObject& go) {
        return KvHelper::GetOrAddComponent<T>(go);
    }
};

}  // namespace Korvane::PelGameV2::Core
