#pragma once

#include "battle/towers/support/support_tower.h"

namespace crystalhold {

class BoosterTowerLine;
class CircleCollider;

/// Strengthens the hero while he is near, and for a while after.
class BoosterTower : public SupportTower {
public:
    BoosterTowerLine* line = nullptr;  ///< Optional.
    CircleCollider* circleCollider = nullptr;

    void Initialize(StageManager& stageMgr, const BattleTowerModel& battleTowerModel, Vec2i pos) override;

private:
    void OnEnable() override { KeepRangeFresh(); }
    void RefreshRange() override;
    void OnFixedUpdate() override;

    void Boost(UnitBase& hero) const;
};

}  // namespace crystalhold
