#include <algorithm>
#include <limits>
#include <vector>

#include "backend_client/core/kv_helper.h"

namespace Korvane::PelGameV2::Core {

Vec2 KvHelper::GetCalculateBezierPoint(float t, Vec2 s, Vec2 c, Vec2 e) {
    const float u = 1 - t;
    return u * u * s + 2 * u * t * c + t * t * e;
}

Vec2 KvHelper::GetCalculateBezierPoint3(float t, Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    const float u = 1 - t;
    return u * u * u * p1 + 3 * u * u * t * p2 + 3 * u * t * t * p3 + t * t * t * p4;
}

Vec2 KvHelper::Rotate(Vec2 v, float degrees) {
    return crystalhold::Affine::From({}, degrees, {1, 1}).MapVector(v);
}

float KvHelper::GetDistanceSqr(Vec2 dir) {
    return dir.x * dir.x + 4 * dir.y * dir.y;
}

double KvHelper::Lerp(double a, double b, float t) {
    return crystalhold::Lerp(a, b, t);
}

Vec2 KvHelper::GetIntersectPoint(Vec2 l1, Vec2 l2, Vec2 pos) {
    const Vec2 direction = crystalhold::Normalized(l2 - l1);
    return l1 + std::clamp(glm::dot(pos - l1, direction), 0.0f, glm::length(l2 - l1)) * direction;
}

Vec2 KvHelper::GetIntersectPoint(Vec2 pos, std::span<const Transform* const> tfs) {
    Vec2 nearest = pos;
    float nearestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < tfs.size(); ++i) {
        const Vec2 point = GetIntersectPoint(tfs[i]->position(), tfs[(i + 1) % tfs.size()]->position(), pos);
        const float distance = crystalhold::SquaredLength(point - pos);
        if (distance < nearestDistance) {
            nearest = point;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool KvHelper::IsInside(std::span<const Vec2> points, Vec2 v) {
    // Counts the edges that cross the ray from `v` to the left.
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec2& a = points[i];
        const Vec2& b = points[j];
        const bool straddles = (a.y < v.y && v.y <= b.y) || (b.y < v.y && v.y <= a.y);
        if (!straddles || (a.x > v.x && b.x > v.x)) continue;
        if (a.x + (v.y - a.y) / (b.y - a.y) * (b.x - a.x) < v.x) inside = !inside;
    }
    return inside;
}

bool KvHelper::IsInside(std::span<const Transform* const> points, Vec2 v) {
    std::vector<Vec2> positions(points.size());
    std::ranges::transform(points, positions.begin(), &Transform::position);
    return IsInside(positions, v);
}

}  // namespace Korvane::PelGameV2::Core
