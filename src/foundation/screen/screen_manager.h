#pragma once

#include "engine/core/component.h"
#include "engine/math/rect.h"

namespace crystalhold {

/// Measures the screen and the part of it that no cut-out or gesture bar covers, in pixels from the bottom left. It
/// lasts for the run, and measures in every frame because a window can be resized at any time.
class ScreenManager : public Component {
public:
    static ScreenManager* Instance();

    // All zero before the first measurement.
    static Vec2 ScreenArea();
    static Vec2 SafeArea() { return SafeAreaMax() - SafeAreaMin(); }
    static Vec2 SafeAreaMin();
    static Vec2 SafeAreaMax();

    /// The corners of the safe area as fractions of the screen.
    static Vec2 SafeCanvasAnchorMin();
    static Vec2 SafeCanvasAnchorMax();

    bool isInited() const { return _isInited; }
    void MeasureScreenArea();

private:
    void Awake() override;
    void Update() override { MeasureScreenArea(); }

    bool _isInited = false;
};

}  // namespace crystalhold
