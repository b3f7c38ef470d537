#pragma once

#include "engine/core/component.h"

namespace crystalhold {

class SpriteRenderer;
class UnitBase;

/// Draws a booster's beam to its target. Its parts are children of an object at the tower's position.
class BoosterTowerLine : public Component {
public:
    SpriteRenderer* lineRenderer = nullptr;  ///< Has a `size`, of which the width is set here.
    GameObject* targetEffect = nullptr;
    float lineOffset = 0;   ///< How far short of the target the beam ends, in world units.
    float lineYOffset = 0;  ///< Raises the effect above the target, and the beam's end above the effect.
    bool rotateTargetEffect = false;

    /// Null hides everything.
    void UpdateLine(const UnitBase* target) const;
};

}  // namespace crystalhold
