/*
 * Works out the scale and projection of a canvas, and on enabling adds it to the current UiTree,
 * where it keeps its seat until it is disabled.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_tree.h"

namespace crystalhold {

float Canvas::scaleFactor() {
    // A minimised window can have no size at all.
    constexpr float smallest = 0.01f;
    // A safe area of 540 by 1920 gives 0.5 and 1; the smaller is used, so that both directions
    // fit.
    const Vec2 room = Screen::safeArea().size() / referenceSize;
    return std::max(std::min(room.x, room.y), smallest);
}

Affine Canvas::worldToScreen() const {
    const Camera* camera = space == Space::World ? Camera::main() : nullptr;
    return camera != nullptr ? camera->worldToScreen() : Affine{};
}

void Canvas::OnEnable() {
    UiTree::current()._canvases.Join(*this, _seat);
    if (coversScreen()) rectTransform().RebuildLayout();
    // Raised last, so that listeners find a screen canvas already laid out.
    onShown.Raise();
}

}  // namespace crystalhold
