#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

namespace crystalhold {

constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// `t` is clamped to [0, 1]. Serves numbers, vectors and colours.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Truncates toward zero and stops at the ends of int's range. Not-a-number gives 0.
template <class T>
    requires std::floating_point<T> || std::same_as<T, std::int64_t>
constexpr int SaturateToInt(T value) {
    using Limits = std::numeric_limits<int>;
    if (value >= static_cast<T>(Limits::max())) return Limits::max();
    if (value > static_cast<T>(Limits::min())) return static_cast<int>(value);
    return value < 0 ? Limits::min() : 0;
}

constexpr int SaturatingAdd(int a, int b) {
    return SaturateToInt(std::int64_t{a} + b);
}

constexpr int SaturatingSubtract(int a, int b) {
    return SaturateToInt(std::int64_t{a} - b);
}

constexpr int SaturatingMultiply(int a, int b) {
    return SaturateToInt(std::int64_t{a} * b);
}

}  // namespace crystalhold
