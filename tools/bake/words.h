#pragma once

#include <string>
#include <vector>

namespace crystalhold::bake {

/// The parts of a text between white space.
std::vector<std::string> Words(const std::string& text);

}  // namespace crystalhold::bake
