/*
 * Renders the frames that a request selects, sets them in rows and blends them over a background.
 * The pictures come first, since the cells depend on their sizes and the sheet's size on the
 * cells. The ground and all labels are then drawn as one SVG, and the pictures go on top.
 */
#include "bake/art/contact_sheet.h"

#include <algorithm>
#include <cmath>

#include "bake/art/renderer.h"
#include "bake/art/svg.h"
#include "bake/files.h"
#include "bake/parallel.h"

namespace crystalhold::bake {
namespace {

// In pixels.
constexpr int sheetWidth = 1600;
constexpr int gap = 8;
constexpr int labelHeight = 16;
// An estimate, used to reserve room for a label wider than its picture.
constexpr int letterWidth = 7;

/// A clip is named once; its later frames only carry their number.
std::string Label(const Frame& frame, const std::string& prefix) {
    // With the prefix "unit/ar", the path "unit/archer/walk/0" becomes "archer/walk/0". Without a
    // slash, `rfind` gives `npos`, which wraps to 0 and keeps the whole path.
    return frame.index > 0 ? std::to_string(frame.index) : frame.path.substr(prefix.rfind('/') + 1);
}

void Blend(Image& sheet, const Image& image, Rect at) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Texel over = image.At(x, y);
            Texel& under = sheet.At(at.x + x, at.y + y);
            const auto mix = [&](int from, int to) {
                // Alpha 0 keeps `from` and 255 gives `to`; from 100 to 200 at alpha 128 gives 150.
                // The difference can be negative, so the sum is done in `int`.
                return static_cast<std::uint8_t>(from + (to - from) * over.alpha / 255);
            };
            under = {mix(under.red, over.red), mix(under.green, over.green), mix(under.blue, over.blue), 255};
        }
    }
}

}  // namespace

void DrawContactSheet(const Job& job, const SheetRequest& request) {
    const Library library(job.source / "art", request.version);
    std::vector<Frame> frames = ComposeFrames(library, request.prefix);
    if (request.stills) std::erase_if(frames, [](const Frame& frame) { return frame.index > 0; });
    if (frames.empty()) throw Error("no sprite's path starts with \"{}\"", request.prefix);

    std::vector<Image> images(frames.size());
    ParallelFor(frames.size(), [&](std::size_t index) {
        // The zoom replaces the sprite's own density, so all pictures share one scale.
        frames[index].density = request.zoom;
        images[index] = RenderFrame(frames[index], library.styleSheet()).image;
    });

    std::vector<Rect> cells;
    std::string labels;
    Rect next{gap, gap};
    int width = sheetWidth;
    int height = 0;
    for (std::size_t index = 0; index < frames.size(); ++index) {
        const std::string label = Label(frames[index], request.prefix);
        next.width = std::max(images[index].width, static_cast<int>(label.size()) * letterWidth) + gap;
        // A new row starts below the lowest picture so far. The first cell never wraps, even if it
        // is wider than the sheet, as no row precedes it.
        if (next.x + next.width > sheetWidth && index > 0) next = {gap, height, next.width};
        labels += fmt::format(R"(<text x="{}" y="{}">{}</text>)", next.x, next.y + labelHeight - 5, label);
        cells.push_back({next.x, next.y + labelHeight});
        next.x += next.width;
        // A picture wider than the sheet widens the sheet instead of being cut, so `Blend` stays
        // inside the image.
        width = std::max(width, next.x);
        height = std::max(height, next.y + labelHeight + images[index].height + gap);
    }

    const std::string background = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}"><rect width="{0}" height="{1}" class="ground"/>)"
        R"(<g class="body white" font-size="11" stroke="#000" stroke-width="2" paint-order="stroke">{2}</g></svg>)",
        width, height, labels);
    Image sheet = RenderSvg(background, library.styleSheet(), width, height);
    for (std::size_t index = 0; index < images.size(); ++index) Blend(sheet, images[index], cells[index]);
    WriteFile(request.file, EncodePng(sheet));
}

}  // namespace crystalhold::bake
