#pragma once

#include "engine/physics/collider.h"

namespace crystalhold {

class MonsterUnit;

/// Announces every monster that enters the trigger on its object.
class EnemyGoalTrigger final : public Component, public TriggerListener {
public:
    Event<MonsterUnit&> OnEnter;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace crystalhold
