/*
 * Follows units through the triggers of a collider and keeps one of them as the target. An
 * entering unit that passes the checker joins the list, and it leaves by walking out or when its
 * OnDisappear is raised, whichever comes first. Both ways end in RemoveUnit, which picks a new
 * target if the current one has left. The checker also decides which layers the collider searches.
 */
#include "battle/units/unit_targetter.h"

#include <algorithm>

#include "battle/units/battle_layers.h"
#include "battle/units/hero/character_unit.h"
#include "battle/units/nexus_unit.h"
#include "battle/units/unit_target.h"

namespace crystalhold {

namespace {

bool IsLiving(const UnitTarget& target, Faction faction) {
    return target.unit != nullptr && !target.unit->isDead && target.unit->faction == faction;
}

}  // namespace

bool UnitTargetter::ValidChecker_monster(const UnitTarget& target) {
    return IsLiving(target, Faction::Enemy);
}

bool UnitTargetter::ValidChecker_playerAll(const UnitTarget& target) {
    return IsLiving(target, Faction::Player);
}

bool UnitTargetter::ValidChecker_playerCharacter(const UnitTarget& target) {
    return ValidChecker_playerAll(target) && dynamic_cast<const CharacterUnit*>(target.unit) != nullptr;
}

bool UnitTargetter::ValidChecker_playerNexus(const UnitTarget& target) {
    return ValidChecker_playerAll(target) && dynamic_cast<const NexusUnit*>(target.unit) != nullptr;
}

void UnitTargetter::SetValidTargetChecker(Checker checker) {
    _validTarget = checker;
    // The mask depends on the checker, so it has to be set anew here.
    PrepareColliders();
}

std::vector<UnitBase*> UnitTargetter::list() const {
    std::vector<UnitBase*> units;
    units.reserve(_list.size());
    for (const Entry& entry : _list) {
        if (entry.unit != nullptr) units.push_back(entry.unit);
    }
    return units;
}

LayerMask UnitTargetter::searchedLayers() const {
    if (_validTarget == ValidChecker_monster) return MaskOf(layers::enemyTarget);
    for (const Checker ofPlayer : {ValidChecker_playerAll, ValidChecker_playerCharacter, ValidChecker_playerNexus}) {
        if (_validTarget == ofPlayer) return MaskOf(layers::playerTarget);
    }
    // A checker other than the four above could accept either side, so both layers are searched.
    return MaskOf(layers::enemyTarget, layers::playerTarget);
}

void UnitTargetter::OnDisable() {
    _list.clear();
    // Counts the gaps in `_list`, so it must be cleared along with it.
    _gaps = 0;
    _currentTarget = nullptr;
}

void UnitTargetter::OnTriggerEnter(Collider& other) {
    const auto* target = other.object().Get<UnitTarget>();
    if (target != nullptr && target->unit != nullptr && IsValidTarget(*target)) AddUnit(*target->unit);
}

void UnitTargetter::OnTriggerExit(Collider& other) {
    if (const auto* target = other.object().Get<UnitTarget>()) {
        if (target->unit != nullptr) RemoveUnit(*target->unit);
        return;
    }
    // The components of an object that is being destroyed can no longer be asked for.
    const auto gone = std::ranges::find_if(_list, [](const Entry& e) { return e.unit && e.unit->isDestroyed(); });
    if (gone != _list.end()) RemoveUnit(*gone->unit);
}

void UnitTargetter::PrepareColliders() {
    for (Collider* collider : object().GetAll<Collider>()) {
        collider->SetLayer(layers::targetter);
        collider->SetMask(searchedLayers());
    }
}

void UnitTargetter::AddUnit(UnitBase& unit) {
    _list.push_back({&unit, unit.OnDisappear.Subscribe([this](const UnitBase& gone) { RemoveUnit(gone); })});
    // A newcomer is considered only when there is no target, which keeps the current one from
    // being displaced.
    if (_currentTarget == nullptr) ChangeCurrentTarget();
}

void UnitTargetter::RemoveUnit(const UnitBase& unit) {
    const auto entry = std::ranges::find_if(_list, [&unit](const Entry& e) { return e.unit.refersTo(&unit); });
    // A unit may already be gone, as when it dies inside the collider and its exit is reported
    // later.
    if (entry == _list.end()) return;
    *entry = {};
    // With five entries, the third departure closes the gaps, as 6 is more than 5, and two entries
    // remain. The order of entry survives.
    if (++_gaps * 2 > std::ssize(_list)) {
        std::erase_if(_list, [](const Entry& e) { return e.unit == nullptr; });
        _gaps = 0;
    }
    // Comes after the entry is emptied, or the search could choose the departing unit again.
    if (_currentTarget == &unit) ChangeCurrentTarget();
}

void UnitTargetter::ChangeCurrentTarget() {
    _currentTarget = nullptr;

    const Vec2 here = transform().position();
    // A bound on the squared distance: units about 316 or more away are not chosen.
    float nearest = 99999;
    for (const Entry& entry : _list) {
        if (entry.unit == nullptr) continue;
        const float squaredDistance = SquaredLength(entry.unit->GetPosition() - here);
        // Of equally near units, the one that entered first wins.
        if (squaredDistance >= nearest) continue;
        nearest = squaredDistance;
        _currentTarget = entry.unit;
    }
}

LayerMask EnemyTargetter::searchedLayers() const {
    // The base version goes by `_validTarget`, which starts as the monster checker and is not
    // consulted by this class, so it would search the wrong layer.
    return MaskOf(layers::playerTarget);
}

}  // namespace crystalhold
