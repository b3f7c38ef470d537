#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace crystalhold {

class Transform;

/// Geometry and colour functions.
class Helper {
public:
    /// On the quadratic curve from `s` to `e` that bends towards `c`. `t` is not clamped.
    static Vec2 CalculateBezierPoint(float t, Vec2 s, Vec2 c, Vec2 e);

    /// `t` is clamped to [0, 1].
    static double Lerp(double a, double b, float t) { return a + (b - a) * Clamp01(t); }

    /// The point of the segment from `l1` to `l2` that is nearest to `pos`.
    static Vec2 GetIntersectPoint(Vec2 l1, Vec2 l2, Vec2 pos);

    /// The point of the closed polygon through `corners` that is nearest to `pos`; `pos` itself without corners.
    static Vec2 GetIntersectPoint(Vec2 pos, std::span<const Transform* const> corners);

    /// Whether `v` is inside the polygon through `points`, by the even-odd rule.
    static bool IsInside(std::span<const Vec2> points, Vec2 v);
    static bool IsInside(std::span<const Transform* const> points, Vec2 v);

    /// RRGGBBAA, with each channel truncated.
    static std::string ColorToStr(Color color);

    /// The text inside a rich-text colour tag.
    static std::string ColorString(std::string_view text, Color color);

    /// From RRGGBB, where a character that is no hexadecimal digit counts as 0. Any other length gives a clear black.
    static Color StrToColor(std::string_view str);
};

}  // namespace crystalhold
