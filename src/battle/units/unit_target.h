#pragma once

#include "engine/core/component.h"

namespace crystalhold {

class UnitBase;

/// Makes the collider of its object a hit box of `unit`, on the target layer of that unit's faction.
class UnitTarget final : public Component {
public:
    explicit UnitTarget(UnitBase* owner = nullptr) : unit(owner) {}

    UnitBase* unit;

private:
    void Awake() override;
};

}  // namespace crystalhold
