#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace crystalhold {

class UnitBase;
class UnitTarget;

/// Keeps the list of the valid units inside the collider of its object, and one of them as its current target: the
/// nearest when the last one was lost. A nearer newcomer does not take that place.
///
/// It sets its collider's layer and mask itself. A unit that dies or is released leaves the list at once.
class UnitTargetter : public Component, public TriggerListener {
public:
    using Checker = bool (*)(const UnitTarget& target);

    /// Each rejects the dead too.
    static bool ValidChecker_monster(const UnitTarget& target);
    static bool ValidChecker_playerAll(const UnitTarget& target);
    static bool ValidChecker_playerCharacter(const UnitTarget& target);
    static bool ValidChecker_playerNexus(const UnitTarget& target);

    /// Applies to the units that enter from now on.
    void SetValidTargetChecker(Checker checker);

    /// A copy, in order of entry, so it may be walked while dealing damage.
    std::vector<UnitBase*> list() const;
    UnitBase* currentTarget() const { return _currentTarget; }

protected:
    virtual bool IsValidTarget(const UnitTarget& target) const { return _validTarget(target); }

    /// The layers on which a valid target can be.
    virtual LayerMask searchedLayers() const;

private:
    struct Entry {
        Handle<UnitBase> unit;
        Subscription disappearance;
    };

    void Awake() override { PrepareColliders(); }
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void PrepareColliders();
    void AddUnit(UnitBase& unit);
    void RemoveUnit(const UnitBase& unit);
    void ChangeCurrentTarget();

    /// A unit that leaves leaves a gap, with a null handle, and the gaps are closed once they are half of the list:
    /// a tower's list holds hundreds, and erasing from the middle moved them all at every death.
    std::vector<Entry> _list;
    std::ptrdiff_t _gaps = 0;
    Handle<UnitBase> _currentTarget;
    Checker _validTarget = ValidChecker_monster;
};

/// A monster's eyes: accepts every living unit of the player, whatever checker it is given.
class EnemyTargetter final : public UnitTargetter {
protected:
    bool IsValidTarget(const UnitTarget& target) const override { return ValidChecker_playerAll(target); }
    LayerMask searchedLayers() const override;
};

}  // namespace crystalhold
