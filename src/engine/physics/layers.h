#pragma once

#include <cstdint>

namespace crystalhold {

/// From 0 to layerCount - 1. The game gives the numbers their meaning.
using PhysicsLayer = int;
inline constexpr int layerCount = 8;

/// A set of layers, one bit for each.
using LayerMask = std::uint8_t;
inline constexpr LayerMask noLayers = 0;
inline constexpr LayerMask allLayers = 0xFF;

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return static_cast<LayerMask>(((1U << layers) | ...));
}

}  // namespace crystalhold
