#pragma once

#include "engine/core/game_object.h"
#include "foundation/record/reward.h"

namespace crystalhold {

class PropertyUI;

/// Shows rewards as bursts of icons that fly from the middle of the screen to their counters. It is only for the eye:
/// whoever asks has changed the record already.
class RewardObjectManager : public Component {
public:
    /// Makes an object with a PropertyUI on its root.
    Builder iconTemplate;

    static RewardObjectManager* Instance();

    /// How many icons stand for a reward.
    static int IconCount(const Reward& reward);

    void DropReward(const Reward& reward) { StartRoutine(Burst(reward)); }

    /// One icon of a bare type, which sets off from that pixel.
    PropertyUI& GetPropertyUIObject(PropertyType propertyType, Vec2 position);

private:
    void Awake() override;

    Task<> Burst(Reward reward);
    PropertyUI& MakeIcon();
};

}  // namespace crystalhold
