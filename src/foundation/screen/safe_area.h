#pragma once

#include "engine/ui/ui_component.h"

namespace crystalhold {

/// Keeps a rectangle that would cover the screen clear of the unsafe band along each chosen edge, through its offsets.
class SafeArea : public UiComponent {
public:
    bool top = true;
    bool left = true;
    bool bottom = true;
    bool right = true;

    void Set();

private:
    void OnEnable() override { Set(); }
    void LateUpdate() override { Set(); }
};

/// Anchors a child of a screen canvas to the safe area, once the ScreenManager has measured it.
class SafeCanvas : public UiComponent {
private:
    void LateUpdate() override;
};

}  // namespace crystalhold
