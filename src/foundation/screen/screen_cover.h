#pragma once

#include "engine/ui/ui_component.h"

namespace crystalhold {

/// Sizes a centred backdrop so that it covers its parent and keeps its proportions.
class ScreenCover : public UiComponent {
public:
    explicit ScreenCover(Vec2 proportions) : _proportions(proportions) {}

private:
    void LateUpdate() override {
        const Vec2 scale = rectTransform().parent()->size() / _proportions;
        rectTransform().sizeDelta = _proportions * glm::max(scale.x, scale.y);
    }

    Vec2 _proportions;
};

}  // namespace crystalhold
