#pragma once

#include "battle/towers/wind_up_tower.h"

namespace crystalhold {

class CircleCollider;

/// Lobs shells that leave a cloud of poison.
class GasTower : public WindUpTower {
public:
    CircleCollider* circleCollider = nullptr;

private:
    void RefreshRange() override;
    void Attack(UnitBase& target) override;
};

}  // namespace crystalhold
