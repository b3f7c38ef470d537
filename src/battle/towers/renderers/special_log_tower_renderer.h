#pragma once

#include "battle/towers/renderers/tower_renderer.h"

namespace crystalhold {

/// Shows a log on the log tower's ramp for the moment before it rolls off.
class SpecialLogTowerRenderer : public TowerRenderer {
public:
    GameObject* log = nullptr;

    void Initialize() override {}
    void StartAttackMotion() override;
    void IdleMotion() override;
    void SetDirectionByVector(Vec2 /*v*/) override {}

private:
    void Update() override;

    bool _attackMotion = false;
    float _attackMotionElapsed = 0;
};

}  // namespace crystalhold
