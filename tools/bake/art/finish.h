#pragma once

#include "bake/art/library.h"

namespace crystalhold::bake {

/// Expands the two shorthands that keep all drawings in one style, and puts what they need into `defs`:
/// `lit="depth"` shades a shape's lower right edge that deep and lays the piece `sheen` over it;
/// `cased="width"` draws a path as a stroke of that width inside an outline.
void FinishShapes(pugi::xml_node drawing, pugi::xml_node defs, const Library& library);

}  // namespace crystalhold::bake
