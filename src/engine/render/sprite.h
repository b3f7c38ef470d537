#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"

namespace crystalhold {

class Texture;
struct Bitmap;

/// An art unit is one pixel of the interface's reference layout. This many make a world unit.
inline constexpr float artUnitsPerWorldUnit = 100;

/// A rectangle of a texture, with a size and a pivot. Sprites from `Sprites` last as long as the engine.
struct Sprite {
    const Texture* texture = nullptr;
    Rect uv;        ///< Fractions of the texture, from its bottom left.
    Rect bounds;    ///< Art units, with the pivot at zero.
    Insets border;  ///< Art units: the rim that keeps its size when the sprite is sliced.

    Vec2 size() const { return bounds.size(); }

    /// A copy of its texels. Reads the whole texture from its source.
    Bitmap ToBitmap() const;
};

using SpriteFrames = std::vector<const Sprite*>;

/// The baked sprites, by resource path. The first part of a path names the atlas, which is read when first asked for.
class Sprites {
public:
    /// Null when there is no such sprite.
    static const Sprite* Load(std::string_view path);

    /// The sprites `path`/0, `path`/1 and so on, up to the first that is missing.
    static const SpriteFrames& LoadFrames(std::string_view path);

    /// The paths that begin with `prefix`, sorted. The prefix holds at least the atlas's name.
    static std::vector<std::string> Paths(std::string_view prefix);
};

}  // namespace crystalhold
