#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace crystalhold {

/// An orthographic view of the world, centred on its object. Without one, only the interface is drawn.
class Camera : public Component {
public:
    /// Half of the visible height, in world units.
    float orthographicSize = 5;
    Color background = colors::black;

    /// The camera that was enabled last; null when the scene has none.
    static Camera* main();

    Affine worldToScreen() const;
    Vec2 WorldToScreen(Vec2 position) const { return worldToScreen().MapPoint(position); }
    Vec2 ScreenToWorld(Vec2 pixel) const { return worldToScreen().Inverse().MapPoint(pixel); }

    /// The part of the world that is on the screen.
    Rect view() const;

private:
    void OnEnable() override;
};

}  // namespace crystalhold
