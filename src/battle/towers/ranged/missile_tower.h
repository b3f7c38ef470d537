#pragma once

#include "battle/towers/wind_up_tower.h"

namespace crystalhold {

class CircleCollider;

/// Fires homing missiles at the nearest monster. The shots of a volley spread over the monsters in range.
class MissileTower : public WindUpTower {
public:
    CircleCollider* circleCollider = nullptr;

private:
    void RefreshRange() override;
    UnitBase* ChooseTarget() override;
    void Attack(UnitBase& target) override;

    std::vector<Handle<UnitBase>> _multishotTargets;  ///< Those that the running volley has shot at.
};

}  // namespace crystalhold
