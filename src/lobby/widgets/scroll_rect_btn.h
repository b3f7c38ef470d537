#pragma once

#include "engine/ui/controls/button.h"

namespace crystalhold {

/// A push button for scrolling lists: it never fires for a drag, ignores a second tap that follows at once, and
/// squashes while it is pressed.
class ScrollRectBtn : public Button {
public:
    bool isAnim = true;

    /// The squared distance in pixels from which a press and its release are no longer a tap.
    float sensitive = 1000;

    ScrollRectBtn() { pressedScale = 1; }

private:
    void OnEnable() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick(const Pointer&) override {}
    void OnPointerExit(const Pointer& pointer) override;

    void SetDown(bool down);
    Task<> Squash();
    Task<> SpringBack();

    bool _isDown = false;
    double _lockedUntil = 0;  ///< Real time.
    Task<> _routineBtnAnim;
};

}  // namespace crystalhold
