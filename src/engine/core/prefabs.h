#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace crystalhold {

/// The object templates: builders, found by resource path.
class Prefabs {
public:
    /// Replaces what the path held before.
    static void Register(std::string path, Builder builder);

    /// A new object named after the last part of the path; null when nothing is registered there.
    static GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);

    static bool Exists(std::string_view path);

    /// The `T` on the root of a new object; null, and no object, when the prefab is missing or has no `T`.
    template <class T>
    static T* Instantiate(std::string_view path, GameObject* parent = nullptr) {
        GameObject* object = Instantiate(path, parent);
        if (object == nullptr) return nullptr;
        T* component = object->Get<T>();
        if (component == nullptr) object->Destroy();
        return component;
    }

    /// The registered paths that begin with `prefix`, sorted.
    static std::vector<std::string> Paths(std::string_view prefix);
};

}  // namespace crystalhold
