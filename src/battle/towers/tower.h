#pragma once

#include <vector>

#include "battle/model/battle_tower_inventory.h"
#include "battle/model/held_upgrades.h"
#include "battle/units/unit_base.h"
#include "foundation/tables/tower_data.h"

namespace crystalhold {

class EffectManager;
class TowerRenderer;
class UnitTargetter;

/// A unit that stands on the map's grid and works on timers of its own. It takes no damage and never dies, but it can
/// be taken off the map at any time, so whatever it launches holds it by Handle.
///
/// It must be initialised before its first step. Ranges in its row and its upgrades are in table units.
class Tower : public UnitBase {
public:
    TowerRenderer* turretRenderer = nullptr;
    UnitTargetter* targetter = nullptr;
    bool isInven = false;  ///< Whether it came from the inventory, and not with the stage.

    /// Runs again at every move, so an override resets its timers and recomputes its ranges. It calls this first.
    virtual void Initialize(StageManager& stageMgr, const BattleTowerModel& battleTowerModel, Vec2i pos);

    /// A tower was built or moved.
    virtual void OnTowerListChanged() {}
    /// The player took a card.
    virtual void OnTowerUpgrade() {}

    void TakeDamage(float /*value*/, UnitBase* /*attacker*/) final {}

    const BattleTowerModel& battleTowerModel() const { return _battleTowerModel; }
    int instanceId() const { return _battleTowerModel.instanceId; }
    const TowerModel& towerModel() const { return *_battleTowerModel.towerModel; }
    const TowerStaticData& data() const { return *_data; }

    /// The lower left cell of the footprint.
    Vec2i cellPos() const { return _cellPos; }
    Vec2i size() const { return _data->size(); }

    /// Before buffs, talents and upgrades.
    float attackBase() const { return _attackBase; }
    float attackSpeedBase() const { return _attackSpeedBase; }

    virtual float attack() const;
    /// The damage of one hit.
    virtual float directDamage() const;
    /// What the rates of damage over time multiply.
    virtual float dotDamage() const;
    /// Attacks a second.
    float attackSpeed() const;

protected:
    /// The tower's work in one fixed step. This one lets its buffs run.
    virtual void OnFixedUpdate();

    /// Fits the tower's trigger to its range as it is now.
    virtual void RefreshRange() {}

    /// For `OnEnable`: has `RefreshRange` called after a second, or after every second.
    void RefreshRangeOnce() { StartRoutine(RefreshRangeLater(false)); }
    void KeepRangeFresh() { StartRoutine(RefreshRangeLater(true)); }

    StageManager& stageMgr() const { return *_stageMgr; }
    EffectManager& effects() const;
    HeldUpgrades upgrades() const;

    /// World units.
    float DistanceTo(const UnitBase& unit) const { return glm::distance(GetPosition(), unit.GetPosition()); }

private:
    void FixedUpdate() final { OnFixedUpdate(); }

    Task<> RefreshRangeLater(bool forever);

    StageManager* _stageMgr = nullptr;
    BattleTowerModel _battleTowerModel;
    const TowerStaticData* _data = nullptr;
    float _attackBase = 0;
    float _attackSpeedBase = 0;
    Vec2i _cellPos;
};

}  // namespace crystalhold
