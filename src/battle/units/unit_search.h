#pragma once

#include <algorithm>
#include <limits>
#include <span>

#include "battle/units/unit_base.h"

namespace crystalhold {

inline bool Holds(std::span<const Handle<UnitBase>> list, const UnitBase* unit) {
    return std::ranges::find(list, unit, &Handle<UnitBase>::get) != list.end();
}

/// Of the units that `qualifies` accepts, the one nearest to `point`, and the first of equally near ones. Null when
/// there is none.
template <class Units, class Predicate>
UnitBase* NearestUnit(const Units& units, Vec2 point, Predicate qualifies) {
    UnitBase* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (UnitBase* unit : units) {
        const float squaredDistance = SquaredLength(unit->GetPosition() - point);
        if (squaredDistance >= best || !qualifies(unit)) continue;
        nearest = unit;
        best = squaredDistance;
    }
    return nearest;
}

}  // namespace crystalhold
