#pragma once

#include <string>
#include <string_view>

namespace crystalhold {

/// A way of drawing sprites. The render devices run no programs, so a shader only chooses among the built-in passes.
struct Shader {
    /// "Sprites/Default" or "Sprites/Blink"; null for any other name.
    static const Shader* Find(std::string_view name);

    std::string name;
    bool readsBlink = false;
};

/// What several renderers can share of their look.
struct Material {
    const Shader* shader = nullptr;
};

}  // namespace crystalhold
