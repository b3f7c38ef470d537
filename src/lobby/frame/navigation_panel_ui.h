#pragma once

#include "engine/core/component.h"

namespace crystalhold {

class CanvasGroup;
class PanelUI;

/// Shows and hides one panel, which starts hidden, and tells it of each change.
class NavigationPanelUI : public Component {
public:
    CanvasGroup* cg = nullptr;
    PanelUI* panel = nullptr;  ///< Optional.

    void Init(bool isActivate);

private:
    void Awake() override { Init(false); }

    bool _activated = false;
};

}  // namespace crystalhold
