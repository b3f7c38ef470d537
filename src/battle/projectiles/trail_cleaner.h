#pragma once

#include "engine/core/game_object.h"
#include "engine/render/world/trail_renderer.h"

namespace crystalhold {

/// Keeps a reused projectile from drawing a streak from where it last flew. Sits beside the trail.
class TrailCleaner final : public Component {
private:
    void Awake() override { _trailRenderer = object().Get<TrailRenderer>(); }
    void OnDisable() override { _trailRenderer->Clear(); }

    TrailRenderer* _trailRenderer = nullptr;
};

}  // namespace crystalhold
