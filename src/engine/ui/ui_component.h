#pragma once

#include "engine/ui/rect_transform.h"

namespace crystalhold {

/// A component of an interface object.
class UiComponent : public Component {
public:
    RectTransform& rectTransform() const {
        if (_rectTransform == nullptr) _rectTransform = &RectTransform::Of(object());
        return *_rectTransform;
    }

private:
    mutable RectTransform* _rectTransform = nullptr;
};

}  // namespace crystalhold
