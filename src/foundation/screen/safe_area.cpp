/*
 * Fits rectangles to the safe area in two ways: SafeArea through offsets, in canvas units, and
 * SafeCanvas through anchors, which wait for the first measurement.
 */
#include "foundation/screen/safe_area.h"

#include "engine/platform/application.h"
#include "engine/ui/canvas.h"
#include "foundation/screen/screen_manager.h"

namespace crystalhold {

void SafeArea::Set() {
    const Rect safe = Screen::safeArea();
    const Vec2 near = safe.min * Vec2(left, bottom);
    // Zero or negative, as the far corner is pulled inwards: a safe top at 2300 of 2400 pixels
    // gives -100. An edge that is switched off multiplies its offset by 0.
    const Vec2 far = (safe.max - Screen::size()) * Vec2(right, top);
    rectTransform().SetOffsets(near / Canvas::scaleFactor(), far / Canvas::scaleFactor());
}

void SafeCanvas::LateUpdate() {
    const ScreenManager* manager = ScreenManager::Instance();
    if (manager == nullptr || !manager->isInited()) return;
    rectTransform().anchorMax = ScreenManager::SafeCanvasAnchorMax();
    rectTransform().anchorMin = ScreenManager::SafeCanvasAnchorMin();
}

}  // namespace crystalhold
