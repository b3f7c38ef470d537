#pragma once

#include "battle/towers/support/support_tower.h"

namespace crystalhold {

/// Strengthens the other towers in its range, and the nearest of them most.
class EnergyTower : public SupportTower {
public:
    GameObject* bufEffect = nullptr;  ///< Optional. Shown with each pulse, and hides itself.

    void OnTowerListChanged() override { FindTowers(); }
    void OnTowerUpgrade() override { FindTowers(); }

private:
    void OnEnable() override { StartRoutine(PowerTowers()); }
    void OnFixedUpdate() override;

    void FindTowers();
    Task<> PowerTowers();
    void Power(Tower& tower, bool isNearest) const;

    std::vector<Handle<Tower>> _towerListExceptNearest;
    Handle<Tower> _nearestTower;
    float _waitTimer = 0;  ///< Seconds to the next pulse, which is only for show.
};

}  // namespace crystalhold
