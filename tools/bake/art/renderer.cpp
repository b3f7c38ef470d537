/*
 * Turns frames into pictures by drawing their SVG, trimming it if asked and bleeding colour into
 * transparent texels. RenderFrames does this in parallel and looks in the cache first, under a
 * name made from the frame's fingerprint. A miss is rendered and then stored for the next bake.
 * Store and Load must agree on the layout of an entry, which is raw memory of a Rect followed by
 * zlib data.
 */
#include "bake/art/renderer.h"

#include <cmath>
#include <cstring>
#include <optional>

#include <zlib.h>

#include "bake/art/svg.h"
#include "bake/files.h"
#include "bake/job.h"
#include "bake/parallel.h"

namespace crystalhold::bake {
namespace {

namespace fs = std::filesystem;

/// Raise this when the same frame comes to give a different picture.
constexpr int cacheRevision = 1;

// A cache entry is the picture's rectangle within its box, followed by its compressed texels.

void Store(const fs::path& entry, const Picture& picture) {
    const Rect rect{picture.trimmedLeft, picture.trimmedTop, picture.image.width, picture.image.height};
    const auto texels = std::as_bytes(std::span(picture.image.texels));
    // The bound for the worst case. Compressing sets size to the real length, and the string is
    // cut to it below.
    uLongf size = compressBound(texels.size());
    std::string bytes(sizeof rect + size, '\0');
    std::memcpy(bytes.data(), &rect, sizeof rect);
    compress2(reinterpret_cast<Bytef*>(&bytes[sizeof rect]), &size, reinterpret_cast<const Bytef*>(texels.data()),
              texels.size(), Z_BEST_SPEED);
    bytes.resize(sizeof rect + size);
    WriteFile(entry, bytes);
}

std::optional<Picture> Load(const fs::path& entry) {
    if (!fs::exists(entry)) return std::nullopt;
    const std::string bytes = ReadFile(entry);
    Rect rect;
    // An entry without any texel data counts as a miss, which also keeps the index behind the
    // rectangle in range.
    if (bytes.size() <= sizeof rect) return std::nullopt;
    std::memcpy(&rect, bytes.data(), sizeof rect);
    Picture picture{Image(rect.width, rect.height), rect.x, rect.y};
    // Goes in as the room for the texels, which the stored width and height decide.
    uLongf size = std::span(picture.image.texels).size_bytes();
    const int result = uncompress(reinterpret_cast<Bytef*>(picture.image.texels.data()), &size,
                                  reinterpret_cast<const Bytef*>(&bytes[sizeof rect]), bytes.size() - sizeof rect);
    // Data that does not unpack counts as a miss too, so the frame is rendered again and its entry
    // replaced.
    if (result != Z_OK) return std::nullopt;
    return picture;
}

}  // namespace

Picture RenderFrame(const Frame& frame, const std::string& styleSheet) {
    // Rounds to whole texels: 10.3 units at a density of 2 become 21.
    const auto texels = [&](double units) { return static_cast<int>(std::lround(units * frame.density)); };
    Picture picture{RenderSvg(frame.svg, styleSheet, texels(frame.box.width), texels(frame.box.height))};
    if (frame.trimmed) {
        const Rect visible = VisibleBounds(picture.image);
        picture = {Crop(picture.image, visible), visible.x, visible.y};
    }
    // Done after trimming, so that colour is worked out just for the texels that are kept.
    BleedColour(picture.image);
    return picture;
}

std::size_t Fingerprint(const Frame& frame, const std::string& styleSheet) {
    // The revision is part of the hashed text, so raising it gives frames new names and leaves old
    // entries unread.
    return std::hash<std::string>{}(
        fmt::format("{} {} {} {}{}", cacheRevision, frame.density, frame.trimmed, frame.svg, styleSheet));
}

std::vector<Picture> RenderFrames(std::span<const Frame> frames, const std::string& styleSheet, const fs::path& cache) {
    std::vector<Picture> pictures(frames.size());
    ParallelFor(frames.size(), [&](std::size_t index) {
        const Frame& frame = frames[index];
        // Frames with the same fingerprint would share this entry and its partial file, and could
        // write both at the same time. That is why no two may be alike.
        const fs::path entry = cache / "frames" / fmt::format("{:016x}", Fingerprint(frame, styleSheet));
        if (auto cached = Load(entry)) {
            // Each call writes to its own element of a vector that is already full size, so no
            // lock is needed.
            pictures[index] = std::move(*cached);
            return;
        }
        try {
            pictures[index] = RenderFrame(frame, styleSheet);
        } catch (const Error& error) {
            // The renderer's message does not know the sprite, so its path is added here.
            throw Error("sprite \"{}\": {}", frame.path, error.what());
        }
        Store(entry, pictures[index]);
    });
    return pictures;
}

}  // namespace crystalhold::bake
