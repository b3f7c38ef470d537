#pragma once

#include <array>
#include <cstdint>

#include "engine/math/scalar.h"

namespace crystalhold {

/// Channels run from 0 to 1, and alpha is not multiplied in. The default is opaque white, which tints nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    /// Red, green, blue and alpha, clamped and rounded to 0..255.
    std::array<std::uint8_t, 4> ToBytes() const {
        const auto byte = [](float channel) {
            return static_cast<std::uint8_t>((static_cast<int>(Clamp01(channel) * 510) + 1) / 2);
        };
        return {byte(r), byte(g), byte(b), byte(a)};
    }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
}  // namespace colors

}  // namespace crystalhold
