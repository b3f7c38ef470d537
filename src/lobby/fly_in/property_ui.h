#pragma once

#include <optional>

#include "engine/core/component.h"
#include "foundation/record/reward.h"

namespace crystalhold {

class CanvasGroup;
class Image;

/// One icon of a reward's fly-in. It scatters, hangs, flies to where the amount is shown, makes that pulse, and then
/// destroys itself. Positions are screen pixels, and all of it runs on real time.
class PropertyUI : public Component {
public:
    GameObject* propertyObj = nullptr;
    Image* propertyImage = nullptr;
    GameObject* itemObj = nullptr;  ///< Shown instead for a tower or an item.
    Image* gradeImage = nullptr;
    Image* iconImage = nullptr;
    CanvasGroup* cg = nullptr;

    /// `isCenter` sends it to the middle of the screen. `startInterval` is waited before scattering and before flying.
    void Init(const Reward& reward, Vec2 startPosition, bool isCenter, float startInterval);
    void Init(PropertyType type, Vec2 startPosition, bool isCenter, float startInterval);

private:
    Task<> Fly(bool isCenter, float startInterval);
    Task<> MoveTo(Vec2 destination, float exponent);
    Task<> ScaleTarget(float from, float to);

    Transform* _targetTransform = nullptr;
    std::optional<Reward> _reward;
};

}  // namespace crystalhold
