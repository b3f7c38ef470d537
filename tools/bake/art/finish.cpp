/*
 * Replaces marked shapes by groups of styled copies. `Light` lays a clipped shade and a sheen over
 * a shape, and `Case` lays a stroke over a wider one. Both call `Wrap` first, so that the
 * placement and opacity act once on the whole group and not again on each copy.
 */
#include "bake/art/finish.h"

#include <iterator>

#include <fmt/format.h>

namespace crystalhold::bake {
namespace {

using Node = pugi::xml_node;

constexpr double outlineWidth = 4;

/// Moves the shape into a new group, which takes over its placement and opacity.
Node Wrap(Node shape) {
    Node group = shape.parent().insert_child_before("g", shape);
    for (const char* name : {"transform", "opacity"}) {
        group.append_copy(shape.attribute(name));
        shape.remove_attribute(name);
    }
    group.append_move(shape);
    return group;
}

Node AddCopy(Node parent, Node shape, const std::string& style) {
    Node copy = parent.append_copy(shape);
    copy.append_attribute("style") = style.c_str();
    return copy;
}

void Light(Node shape, Node defs) {
    const double depth = shape.attribute("lit").as_double();
    Node group = Wrap(shape);
    // The number of children in `defs` makes the id unique, since each call adds one: after
    // `lit-2` comes `lit-3`.
    const std::string clipId = fmt::format("lit-{}", std::distance(defs.begin(), defs.end()));
    Node clip = defs.append_child("clipPath");
    clip.append_attribute("id") = clipId.c_str();
    clip.append_copy(shape);

    // The shade is what a copy of the shape leaves uncovered when it moves towards the light.
    Node inside = group.append_child("g");
    inside.append_attribute("clip-path") = fmt::format("url(#{})", clipId).c_str();
    AddCopy(inside, shape, "stroke:none").attribute("class") = "shade";
    // A depth of 10 moves this copy by -6 and -10, up and to the left, which leaves the shade
    // visible at the lower right.
    AddCopy(inside, shape, "stroke:none").append_attribute("transform") =
        fmt::format("translate({} {})", -0.6 * depth, -depth).c_str();
    AddCopy(group, shape, "fill:url(#sheen)");
}

void Case(Node path) {
    const double width = path.attribute("cased").as_double();
    const Node group = Wrap(path);
    // Copied before the path takes the class `line`, so it keeps the path's own. It follows the
    // path in the group and is therefore painted over it.
    AddCopy(group, path, fmt::format("fill:none;stroke-width:{}", width));
    path.attribute("class") = "line";
    // The outline shows on both sides: a width of 20 gives a stroke of 28 underneath.
    path.append_attribute("style") = fmt::format("fill:none;stroke-width:{}", width + 2 * outlineWidth).c_str();
}

}  // namespace

void FinishShapes(Node drawing, Node defs, const Library& library) {
    const auto lit = drawing.select_nodes(".//*[@lit]");
    if (!lit.empty()) defs.append_copy(library.Piece("sheen"));
    for (const auto& shape : lit) Light(shape.node(), defs);
    for (const auto& path : drawing.select_nodes(".//*[@cased]")) Case(path.node());
}

}  // namespace crystalhold::bake
