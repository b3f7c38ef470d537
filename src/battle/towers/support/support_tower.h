#pragma once

#include "battle/model/stage_stat_calculator.h"
#include "battle/towers/tower.h"

namespace crystalhold {

/// A tower that attacks nothing and strengthens others, whether or not the stage is being played.
class SupportTower : public Tower {
public:
    /// The strength of the attack buff that it gives. Buffs and talents do not raise it.
    float attack() const final { return StageStatCalculator::GetTowerAttack_Buffer(stageMgr(), *this); }
};

}  // namespace crystalhold
