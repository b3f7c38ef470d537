/*
 * Fits the camera's half-height to the screen's shape on each frame.
 */
#include "battle/units/display/camera_manager.h"

#include <algorithm>

#include "engine/platform/application.h"
#include "engine/render/camera.h"

namespace crystalhold {

void CameraManager::LateUpdate() {
    Camera* camera = Camera::main();
    const Vec2 screen(Screen::size());
    if (camera == nullptr || screen.x <= 0) return;
    // At 1000 by 2500 the height is max(21.6, 25.6), so the size is 12.8.
    camera->orthographicSize = std::max(ySizeDefault, screen.y / screen.x * xSizeMax) * 0.5f;
}

}  // namespace crystalhold
