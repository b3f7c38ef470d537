/*
 * Looks a shader up by exact name in a constant table that lasts for the whole run, so the
 * returned pointers stay valid.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <array>

namespace crystalhold {

const Shader* Shader::Find(std::string_view name) {
    static const std::array builtIn{Shader{.name = "Sprites/Default"},
                                    Shader{.name = "Sprites/Blink", .readsBlink = true}};
    const auto found = std::ranges::find(builtIn, name, &Shader::name);
    return found == builtIn.end() ? nullptr : &*found;
}

}  // namespace crystalhold
