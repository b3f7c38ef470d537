#pragma once

#include "battle/towers/renderers/tower_renderer.h"

namespace crystalhold {

/// Aims a tower that has no head by stretching a bolt from its tip to the target.
class BoltTowerRenderer : public TowerRenderer {
public:
    /// Stands at the tip and holds a picture that runs `boltLength` world units along +x.
    Transform* bolt = nullptr;
    float boltLength = 1;

    void SetDirectionByVector(Vec2 v) override {
        const Vec2 span = v - bolt->localPosition();
        bolt->SetLocalRotation(AngleOf(span));
        bolt->SetLocalScale({glm::length(span) / boltLength, 1});
    }
};

}  // namespace crystalhold
