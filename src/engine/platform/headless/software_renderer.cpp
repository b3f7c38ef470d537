/*
 * Draws a frame into a bitmap. `Present` fills the picture with the background, then splits each
 * quad into two triangles, which `FillTriangle` samples, tints and blends in the order of the
 * batches. Each texture keeps its fetched bitmap as its device copy, so later frames need not
 * fetch it again. Positions count from the bottom, but bitmap rows from the top.
 */
#include "engine/platform/headless/software_renderer.h"

#include <algorithm>

#include <glm/vec4.hpp>

#include "engine/render/draw_list.h"

namespace crystalhold {
namespace {

using Vertex = DrawList::Vertex;

struct BitmapCopy : Texture::DeviceCopy {
    Bitmap bitmap;
};

/// A copy that another device keeps is replaced, as a tool may draw with two.
const Bitmap& BitmapOf(const Texture& texture) {
    if (const auto* kept = dynamic_cast<const BitmapCopy*>(texture.deviceCopy().get())) return kept->bitmap;
    auto copy = std::make_unique<BitmapCopy>();
    copy->bitmap = texture.Fetch();
    // The bitmap stays in place on the heap when its owner is moved, so the reference remains
    // good.
    const Bitmap& bitmap = copy->bitmap;
    texture.deviceCopy() = std::move(copy);
    return bitmap;
}

glm::vec4 Channels(const Pixel& pixel) {
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

glm::vec4 SampleBilinear(const Bitmap& bitmap, Vec2 uv) {
    // Texel centres lie at halves, hence the half taken off: in a bitmap 4 wide, a `uv.x` of 0.5
    // gives 1.5, an even mix of texels 1 and 2. The clamp repeats the border texels instead of
    // reading outside.
    const Vec2 texel = glm::clamp(Vec2{uv.x, 1 - uv.y} * Vec2(bitmap.size) - 0.5f, Vec2{}, Vec2(bitmap.size - 1));
    const Vec2i low(texel);
    const Vec2i high = glm::min(low + 1, bitmap.size - 1);
    const Vec2 weight = texel - Vec2(low);
    const auto row = [&](int y) {
        return glm::mix(Channels(bitmap.at(low.x, y)), Channels(bitmap.at(high.x, y)), weight.x);
    };
    return glm::mix(row(low.y), row(high.y), weight.y);
}

/// Tells how far a point lies to the left of a directed edge. Corners are snapped to sixteenths of a pixel, which makes
/// the arithmetic exact: two triangles that share an edge leave no gap and cover no pixel twice.
class Edge {
public:
    Edge(Vec2 from, Vec2 to) : _from(Snap(from)), _along(Snap(to) - _from) {}

    // A cross product, not divided by the edge's length. For a triangle's third corner it is twice
    // the area, in squared sixteenths of a pixel.
    double Distance(Vec2 point) const {
        const glm::dvec2 offset = Snap(point) - _from;
        return _along.x * offset.y - _along.y * offset.x;
    }

    /// A point exactly on the edge belongs to the triangle on one side only.
    bool Covers(double distance) const {
        // Two neighbours with the same winding follow their shared edge in opposite directions, so
        // just one of them sees it run upwards, or to the right if it is level.
        return distance > 0 || (distance == 0 && (_along.y > 0 || (_along.y == 0 && _along.x > 0)));
    }

private:
    static glm::dvec2 Snap(Vec2 point) { return glm::dvec2(glm::vec<2, std::int64_t>(point * 16.0f + 0.5f)); }

    // Has to stay declared before `_along`, whose initialiser reads it.
    glm::dvec2 _from;
    glm::dvec2 _along;
};

void FillTriangle(Bitmap& target, const Rect& clip, const Bitmap& texture, std::array<Vertex, 3> corners) {
    const double area = Edge(corners[0].position, corners[1].position).Distance(corners[2].position);
    if (area == 0) return;
    // Makes the corners run anticlockwise, so that the inside is to the left of all three edges.
    // `area` keeps its old sign, which is why its absolute value is taken below.
    if (area < 0) std::swap(corners[1], corners[2]);
    const auto& [a, b, c] = corners;
    // Edge i faces corner i, so a point's distance from it, divided by the area, is that corner's
    // weight. Inside the triangle the three weights add up to 1.
    const std::array opposite{Edge(b.position, c.position), Edge(c.position, a.position), Edge(a.position, b.position)};

    // Only the clip bounds the pixels visited here, so it has to lie within the target.
    const Vec2i first(glm::clamp(glm::floor(glm::min(a.position, glm::min(b.position, c.position))),
                                 glm::round(clip.min), glm::round(clip.max)));
    const Vec2i end(glm::clamp(glm::ceil(glm::max(a.position, glm::max(b.position, c.position))), glm::round(clip.min),
                               glm::round(clip.max)));

    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            Vec2 uv;
            glm::vec4 tint;
            bool covered = true;
            // Stops at the first edge that leaves the pixel out. The sums are incomplete then, but
            // are not used.
            for (int i = 0; covered && i < 3; ++i) {
                const double distance = opposite[i].Distance(Vec2(x, y) + 0.5f);
                const auto weight = static_cast<float>(distance / std::abs(area));
                covered = opposite[i].Covers(distance);
                uv += corners[i].uv * weight;
                tint += Channels(corners[i].color) * weight;
            }
            if (!covered) continue;

            const glm::vec4 source = SampleBilinear(texture, uv) * tint / 255.0f;
            Pixel& pixel = target.at(x, target.size.y - 1 - y);
            const glm::ivec4 blended(glm::min(glm::mix(Channels(pixel), source, source.a / 255) + 0.5f, 255.0f));
            // The alpha is left alone, so the picture stays as opaque as its background.
            for (int channel = 0; channel < 3; ++channel) pixel[channel] = static_cast<std::uint8_t>(blended[channel]);
        }
    }
}

}  // namespace

void SoftwareRenderer::Present(const DrawList& frame) {
    _picture = Bitmap(Vec2i(frame.screenSize()), frame.background().WithAlpha(1).ToBytes());
    for (const DrawList::Batch& batch : frame.batches()) {
        const Bitmap& texture = BitmapOf(*batch.texture);
        for (const DrawList::Quad& quad : frame.quads(batch)) {
            // Both triangles contain the diagonal from corner 0 to corner 2. The edge rule gives
            // its pixels to one of them, or a translucent quad would show a seam.
            FillTriangle(_picture, batch.clip, texture, {quad[0], quad[1], quad[2]});
            FillTriangle(_picture, batch.clip, texture, {quad[0], quad[2], quad[3]});
        }
    }
}

}  // namespace crystalhold
