#pragma once

#include "engine/core/component.h"

namespace crystalhold {

/// Sizes the main camera so that the whole field shows on any screen.
class CameraManager final : public Component {
public:
    /// World units: the height and the width that are always in view.
    static constexpr float ySizeDefault = 21.6f;
    static constexpr float xSizeMax = 10.24f;

private:
    void LateUpdate() override;
};

}  // namespace crystalhold
