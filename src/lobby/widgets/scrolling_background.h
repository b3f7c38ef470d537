#pragma once

#include "engine/ui/ui_component.h"

namespace crystalhold {

class RawImage;

/// Tiles the RawImage on its object, and lets the pattern drift diagonally without end.
class ScrollingBackground : public UiComponent {
public:
    /// Tiles a second of game time.
    float scrollSpeed = 0.5f;

private:
    void Awake() override;
    void OnEnable() override { Show({}); }
    void Update() override;

    /// Sizes the tiles anew each time, because the window may have changed its shape.
    void Show(Vec2 origin);

    RawImage* _backgroundImage = nullptr;
};

}  // namespace crystalhold
