/*
 * Works out points on curves and polygon edges, tests whether a point lies in a polygon, and
 * converts colours to and from hexadecimal text. The polygon functions treat their points as a
 * closed ring, and the overloads on transforms build on those that take vectors.
 */
#include "foundation/helpers/helper.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <vector>

#include <fmt/format.h>

#include "engine/core/transform.h"

namespace crystalhold {

Vec2 Helper::CalculateBezierPoint(float t, Vec2 s, Vec2 c, Vec2 e) {
    const float rest = 1 - t;
    return rest * rest * s + 2 * rest * t * c + t * t * e;
}

Vec2 Helper::GetIntersectPoint(Vec2 l1, Vec2 l2, Vec2 pos) {
    const Vec2 direction = Normalized(l2 - l1);
    // The dot product is how far along the segment `pos` projects, and the clamp keeps that
    // between the ends. From (0, 0) to (10, 0), a `pos` of (12, 3) projects to 12, is clamped to
    // 10 and gives (10, 0).
    return l1 + direction * std::clamp(glm::dot(pos - l1, direction), 0.0f, glm::distance(l1, l2));
}

Vec2 Helper::GetIntersectPoint(Vec2 pos, std::span<const Transform* const> corners) {
    Vec2 nearest = pos;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 point =
            GetIntersectPoint(corners[i]->position(), corners[(i + 1) % corners.size()]->position(), pos);
        if (const float distance = SquaredLength(point - pos); distance < nearestDistance) {
            nearest = point;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool Helper::IsInside(std::span<const Vec2> points, Vec2 v) {
    bool inside = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2& to = points[i];
        const Vec2& from = i == 0 ? points.back() : points[i - 1];
        // Finds the edges crossed on the way from `v` towards smaller x. An end level with `v`
        // counts as not below it, so an outline passing through a vertex at that height is counted
        // once, not twice. The two ends also differ in y, so the division below never divides by
        // zero.
        const bool spansRay = (to.y < v.y) != (from.y < v.y) && (to.x <= v.x || from.x <= v.x);
        if (spansRay && to.x + (v.y - to.y) / (from.y - to.y) * (from.x - to.x) < v.x) inside = !inside;
    }
    return inside;
}

bool Helper::IsInside(std::span<const Transform* const> points, Vec2 v) {
    std::vector<Vec2> positions;
    for (const Transform* point : points) positions.push_back(point->position());
    return IsInside(positions, v);
}

std::string Helper::ColorToStr(Color color) {
    std::string digits;
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        digits += fmt::format("{:02X}", static_cast<int>(Clamp01(channel) * 255));
    }
    return digits;
}

std::string Helper::ColorString(std::string_view text, Color color) {
    return fmt::format("<color=#{:02X}>{}</color>", fmt::join(color.ToBytes(), ""), text);
}

Color Helper::StrToColor(std::string_view str) {
    if (str.size() != 6) return colors::clear;

    std::uint32_t rgb = 0;
    for (const char& character : str) {
        std::uint32_t digit = 0;
        // A failed read leaves `digit` at 0, and both cases of A to F are read.
        std::from_chars(&character, &character + 1, digit, 16);
        rgb = rgb * 16 + digit;
    }
    return Color::Hex(rgb);
}

}  // namespace crystalhold
