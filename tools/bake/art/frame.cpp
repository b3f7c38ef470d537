/*
 * Turns each sprite declaration into one SVG document for each frame of its clip. `ComposeSprite`
 * reads the layout that the frames share, and `ComposeDocument` builds a frame from copies of the
 * library's pieces, so the library itself stays unchanged. Helpers throw errors that name just the
 * cause; `ComposeFrames` adds the file and the sprite.
 */
#include "bake/art/frame.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <sstream>

#include "bake/art/finish.h"
#include "bake/job.h"
#include "bake/words.h"

namespace crystalhold::bake {
namespace {

using Node = pugi::xml_node;

// Reaches from -192 to 192 across and from -256 to 192 down, so the origin lies inside it, below
// the middle.
constexpr Box defaultBox{-192, -256, 384, 448};
constexpr int deepestNesting = 64;

bool Is(Node node, std::string_view name) {
    return node.name() == name;
}

// Removing the old attribute first keeps it from appearing twice. `value` is a finished string by
// then, so it may be built from the old one.
void Set(Node node, const char* name, const std::string& value) {
    node.remove_attribute(name);
    node.append_attribute(name) = value.c_str();
}

/// The attribute's numbers: none if it is absent, otherwise exactly `count` when that is given.
std::vector<double> Numbers(Node node, const char* name, std::size_t count = 0) {
    std::vector<double> numbers;
    for (const std::string& word : Words(node.attribute(name).value())) {
        const char* end = word.data() + word.size();
        // The whole word must be used up: "12px" stops at the "p" and is refused.
        if (std::from_chars(word.data(), end, numbers.emplace_back()).ptr != end) {
            throw Error("\"{}\" in {} is not a number", word, name);
        }
    }
    if (count > 0 && !numbers.empty() && numbers.size() != count) throw Error("{} takes {} numbers", name, count);
    return numbers;
}

/// Turns every `<use>` into a group with a copy of its piece, so that a pose can reach into it.
void InlinePieces(Node parent, const Library& library, int depth = 0) {
    // Stops the endless recursion of a piece that contains itself. Plain groups count as levels
    // too.
    if (depth > deepestNesting) throw Error("a piece uses itself");
    for (Node node : parent) {
        if (Is(node, "use")) {
            // `href` wins over `xlink:href`. "#tree" gives "tree", and a link without "#" is taken
            // whole.
            const std::string link = node.attribute("href").as_string(node.attribute("xlink:href").value());
            node.set_name("g");
            node.append_copy(library.Piece(link.substr(link.find('#') + 1)));
            // SVG applies `x` and `y` of a `<use>` as a translation after its own transform, and
            // the group has to do the same.
            Set(node, "transform",
                fmt::format("{} translate({} {})", node.attribute("transform").value(), node.attribute("x").as_double(),
                            node.attribute("y").as_double()));
            for (const char* name : {"href", "xlink:href", "x", "y"}) node.remove_attribute(name);
        }
        // Also enters the copy just added, so a `<use>` inside a piece is resolved as well.
        InlinePieces(node, library, depth + 1);
    }
}

/// Copies into `defs` the gradients, clip paths and the like that `node` refers to with `url(#id)`.
void CopyReferences(Node node, Node defs, const Library& library) {
    constexpr std::string_view opening = "url(#";
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view value = attribute.value();
        // An attribute counts only if it begins with the reference; one inside a `style` text is
        // not followed.
        if (!value.starts_with(opening)) continue;
        // For "url(#sky)" the bracket is at 8, so 8 - 5 = 3 letters are taken: "sky".
        const std::string id(value.substr(opening.size(), value.find(')') - opening.size()));
        if (defs.find_child_by_attribute("id", id.c_str())) continue;
        const Node copy = defs.append_copy(library.Piece(id));
        InlinePieces(copy, library);
        CopyReferences(copy, defs, library);
    }
    for (const Node child : node) CopyReferences(child, defs, library);
}

/// A pose's values are spread evenly from the first frame (`progress` 0) to the last (1).
double Sample(Node pose, const char* name, double progress, double fallback) {
    const auto values = Numbers(pose, name);
    if (values.empty()) return fallback;
    // The values "0 10 0" at progress 0.25 give position 0.5, halfway between the first two, and
    // so 5. At progress 1 `before` is the last index, and the `min` below keeps its neighbour in
    // range.
    const double position = progress * static_cast<double>(values.size() - 1);
    const auto before = static_cast<std::size_t>(position);
    return std::lerp(values[before], values[std::min(before + 1, values.size() - 1)], position - std::floor(position));
}

/// Works in the part's own coordinates, and so inside any transform that it already has.
void ApplyPose(Node part, Node pose, double progress) {
    // The pose's own `about` goes before the part's; with neither, `resize` fills in the origin.
    auto about = Numbers(pose.attribute("about") ? pose : part, "about", 2);
    about.resize(2);
    const auto value = [&](const char* name, double fallback) { return Sample(pose, name, progress, fallback); };
    const double scaleX = value("scale", 1) * value("scale-x", 1);
    const double scaleY = value("scale", 1) * value("scale-y", 1);
    // A zero scale would flatten the part into a matrix that has no inverse, so the part is hidden
    // instead.
    if (scaleX == 0 || scaleY == 0) {
        Set(part, "display", "none");
        return;
    }
    // Read from right to left: the point `about` moves to the origin, the part is scaled and
    // turned there, then moved back with the pose's offset. Several poses of one part add up,
    // since each extends the transform left by the one before.
    Set(part, "transform",
        fmt::format("{} translate({:.3f} {:.3f}) rotate({:.3f}) scale({:.4f} {:.4f}) translate({} {})",
                    part.attribute("transform").value(), about[0] + value("x", 0), about[1] + value("y", 0),
                    value("rotate", 0), scaleX, scaleY, -about[0], -about[1]));
    // Replaces an earlier opacity instead of multiplying with it, so the last pose to give one
    // wins.
    if (pose.attribute("opacity")) Set(part, "opacity", fmt::format("{:.3f}", value("opacity", 1)));
}

/// Poses every element whose `id` or `part` is the one that the pose names, and tells how many there were.
int PoseParts(Node parent, Node pose, double progress) {
    const std::string_view name = pose.attribute("part").value();
    int posed = 0;
    for (const Node node : parent) {
        if (node.attribute("id").value() == name || node.attribute("part").value() == name) {
            ApplyPose(node, pose, progress);
            ++posed;
        }
        // The search goes on inside a posed element, so a part of the same name within it is posed
        // as well.
        posed += PoseParts(node, pose, progress);
    }
    return posed;
}

void PoseDrawing(Node drawing, Node sprite, const Library& library, double progress) {
    const auto apply = [&](Node pose) {
        // A pose without a `part` moves the whole drawing and always counts as applied.
        if (pose.attribute("part")) return PoseParts(drawing, pose, progress) > 0;
        ApplyPose(drawing, pose, progress);
        return true;
    };
    // A motion is shared by drawings that need not have all of its parts.
    for (const std::string& motion : Words(sprite.attribute("motion").value())) {
        for (const Node pose : library.Piece(motion).children("pose")) apply(pose);
    }
    for (const Node pose : sprite.children("pose")) {
        // A sprite's own pose is written for this drawing, so here a missing part is an error.
        if (!apply(pose)) throw Error("it has no part \"{}\" to pose", pose.attribute("part").value());
    }
}

std::string ComposeDocument(Node sprite, const Box& box, const Library& library, double progress) {
    pugi::xml_document document;
    Node svg = document.append_child("svg");
    Set(svg, "xmlns", "http://www.w3.org/2000/svg");
    Set(svg, "viewBox", fmt::format("{} {} {} {}", box.x, box.y, box.width, box.height));
    // Stretches the box over the whole picture even if their proportions differ, where the default
    // would leave margins.
    Set(svg, "preserveAspectRatio", "none");
    Set(svg, "stroke-linejoin", "round");
    Set(svg, "stroke-linecap", "round");
    const Node defs = svg.append_child("defs");
    Node drawing = svg.append_child("g");
    // The pieces come before the sprite's own children and are therefore painted behind them.
    for (const std::string& id : Words(sprite.attribute("of").value())) drawing.append_copy(library.Piece(id));
    for (const Node child : sprite) {
        if (!Is(child, "pose")) drawing.append_copy(child);
    }
    // The order matters. Inlining brings in the references and parts that the next two steps look
    // for. Finishing comes last because it copies shapes, some into `defs`, where no pose would
    // reach them.
    InlinePieces(drawing, library);
    CopyReferences(drawing, defs, library);
    PoseDrawing(drawing, sprite, library, progress);
    FinishShapes(drawing, defs, library);
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return std::move(text).str();
}

/// What all frames of the sprite have in common.
Frame ReadLayout(Node sprite) {
    Frame frame{.path = sprite.attribute("path").value(),
                .box = defaultBox,
                .density = sprite.attribute("density").as_double(1),
                .border = Numbers(sprite, "border", 4)};
    const auto box = Numbers(sprite, "box", 4);
    if (!box.empty()) frame.box = {box[0], box[1], box[2], box[3]};
    if (frame.path.empty()) throw Error("it has no path");
    if (frame.box.width <= 0 || frame.box.height <= 0 || frame.density <= 0) throw Error("it has no area");
    // Unless `trim` decides, a sprite with a border is not trimmed, nor is one that has its own
    // box but no `frames`.
    frame.trimmed =
        sprite.attribute("trim").as_bool(frame.border.empty() && (box.empty() || sprite.attribute("frames")));
    // Without a `pivot`, a box that starts at 0,0 gets its centre, so "0 0 100 60" gives 50,30.
    // For any other box the fields keep their defaults.
    if (const auto pivot = Numbers(sprite, "pivot", 2); !pivot.empty()) {
        frame.pivotX = pivot[0];
        frame.pivotY = pivot[1];
    } else if (frame.box.x == 0 && frame.box.y == 0) {
        frame.pivotX = frame.box.width / 2;
        frame.pivotY = frame.box.height / 2;
    }
    return frame;
}

std::vector<Frame> ComposeSprite(const SpriteDeclaration& sprite, const Library& library) {
    // Without `frames` this is 0, which gives a single frame whose path has no number. A clip of
    // one frame does get "/0".
    const int clipLength = sprite.node.attribute("frames").as_int();
    std::vector<Frame> frames(std::max(clipLength, 1), ReadLayout(sprite.node));
    for (int index = 0; Frame & frame : frames) {
        // Five frames get 0, 0.25, 0.5, 0.75 and 1. The `max` avoids a division by zero for a
        // single frame.
        const double progress = static_cast<double>(index) / std::max(clipLength - 1, 1);
        if (clipLength > 0) frame.path += fmt::format("/{}", index);
        frame.group = sprite.group;
        frame.svg = ComposeDocument(sprite.node, frame.box, library, progress);
        frame.index = index++;
    }
    return frames;
}

}  // namespace

std::vector<Frame> ComposeFrames(const Library& library, std::string_view prefix) {
    std::vector<Frame> frames;
    std::set<std::string> paths;
    for (const SpriteDeclaration& sprite : library.sprites()) {
        const std::string_view path = sprite.node.attribute("path").value();
        // Sprites outside the prefix are not composed, so their errors do not show up; an empty
        // prefix takes them all.
        if (!path.starts_with(prefix)) continue;
        try {
            for (Frame& frame : ComposeSprite(sprite, library)) {
                // The set spans all sprites, so a clip's numbered path can also clash with a path
                // that another sprite declares.
                if (!paths.insert(frame.path).second) throw Error("the path is already taken");
                frames.push_back(std::move(frame));
            }
        } catch (const Error& error) {
            throw Error("{}: sprite \"{}\": {}", sprite.file, path, error.what());
        }
    }
    return frames;
}

}  // namespace crystalhold::bake
