#pragma once

namespace crystalhold {

class BattleUpgrade;

// The upgrades that a shot carries along, as they were at its launch. Null stands for one that was not held.

struct GasTowerUpgrade {
    const BattleUpgrade* poisonDurationUp = nullptr;
    const BattleUpgrade* poisonAreaUp = nullptr;
};

struct ThunderTowerUpgrade {
    const BattleUpgrade* electricUp = nullptr;
    const BattleUpgrade* electricUpUp = nullptr;
    const BattleUpgrade* electricStunUp = nullptr;
};

struct HookTowerUpgrade {
    const BattleUpgrade* bleedUp = nullptr;
    const BattleUpgrade* bleedUpUp = nullptr;
    const BattleUpgrade* pullUp = nullptr;
    const BattleUpgrade* pullUpUp = nullptr;
};

}  // namespace crystalhold
