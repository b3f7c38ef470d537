#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/math/vector.h"

namespace crystalhold {

/// Red, green, blue and alpha, with alpha not multiplied in.
using Pixel = std::array<std::uint8_t, 4>;

/// A picture in memory, in rows from the top.
struct Bitmap {
    Vec2i size;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(Vec2i extent, Pixel fill) : size(extent), pixels(static_cast<std::size_t>(extent.x) * extent.y, fill) {}

    /// Both throw std::runtime_error with the file's name and the reason.
    static Bitmap LoadPng(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

    /// Half as wide and high, each pixel the mean of four.
    Bitmap Halved() const;
};

}  // namespace crystalhold
