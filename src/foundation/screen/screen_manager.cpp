/*
 * Stores the latest screen metrics in one run-wide value, which the static getters read without
 * needing the component. The component refreshes that value and records that it has been filled.
 */
#include "foundation/screen/screen_manager.h"

#include "engine/core/live.h"
#include "engine/platform/application.h"

namespace crystalhold {
namespace {

struct Measured : ScreenMetrics {};

Vec2 AsAnchor(Vec2 pixel) {
    // The lower bound of one pixel avoids a division by zero while the screen has no size.
    return pixel / glm::max(Screen::size(), Vec2(1));
}

}  // namespace

ScreenManager* ScreenManager::Instance() {
    return Live<ScreenManager>::Get();
}

Vec2 ScreenManager::ScreenArea() {
    return RunScoped<Measured>().size;
}

Vec2 ScreenManager::SafeAreaMin() {
    return RunScoped<Measured>().safeArea.min;
}

Vec2 ScreenManager::SafeAreaMax() {
    return RunScoped<Measured>().safeArea.max;
}

Vec2 ScreenManager::SafeCanvasAnchorMin() {
    return AsAnchor(SafeAreaMin());
}

Vec2 ScreenManager::SafeCanvasAnchorMax() {
    return AsAnchor(SafeAreaMax());
}

void ScreenManager::MeasureScreenArea() {
    RunScoped<Measured>() = {Application::platform().screen()};
    // Set after the metrics are stored, so `isInited` implies that the getters return a real
    // measurement.
    _isInited = true;
}

void ScreenManager::Awake() {
    Live<ScreenManager>::ClaimForRun(*this);
}

}  // namespace crystalhold
