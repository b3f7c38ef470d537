#pragma once

#include <string_view>

#include "engine/render/bitmap.h"

namespace crystalhold {

class Simulation;

/// A labelled picture of every sprite under a resource path. The running game does not notice.
/// Throws std::runtime_error when there is no such sprite.
Bitmap DrawContactSheet(Simulation& simulation, std::string_view prefix);

}  // namespace crystalhold
