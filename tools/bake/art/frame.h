#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/art/library.h"

namespace crystalhold::bake {

/// A rectangle in art units, with y downwards.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// One picture to render: a still sprite, or one frame of a clip.
struct Frame {
    std::string path;
    std::string group;
    /// A complete SVG document that refers to nothing outside itself but the style sheet.
    std::string svg;
    Box box;
    /// Texels per art unit.
    double density = 1;
    bool trimmed = false;
    /// The point of the drawing that is placed at an object's position.
    double pivotX = 0;
    double pivotY = 0;
    /// Left, top, right and bottom in art units; empty unless the sprite is sliced.
    std::vector<double> border;
    /// Its place in its clip.
    int index = 0;
};

/// Poses every frame of the sprites whose path starts with `prefix`, in the order of their declarations.
std::vector<Frame> ComposeFrames(const Library& library, std::string_view prefix = {});

}  // namespace crystalhold::bake
