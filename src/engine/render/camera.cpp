/*
 * Maps world units to pixels and back around the camera enabled last, which enabling records for
 * later lookup.
 */
#include "engine/render/camera.h"

#include "engine/core/live.h"
#include "engine/platform/application.h"

namespace crystalhold {

Camera* Camera::main() {
    Camera* camera = Live<Camera>::Get();
    return camera != nullptr && camera->isLive() ? camera : nullptr;
}

Affine Camera::worldToScreen() const {
    const Vec2 halfScreen = Screen::size() * 0.5f;
    // On a screen 1000 pixels high, an orthographicSize of 5 gives 100 pixels a unit; it must not
    // be zero.
    const float pixelsPerUnit = halfScreen.y / orthographicSize;
    return Affine::From(halfScreen - transform().position() * pixelsPerUnit, 0, Vec2(pixelsPerUnit));
}

Rect Camera::view() const {
    return worldToScreen().Inverse().MapBounds({{}, Screen::size()});
}

void Camera::OnEnable() {
    Live<Camera>::Set(*this);
}

}  // namespace crystalhold
