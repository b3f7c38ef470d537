#pragma once

#include <memory>
#include <vector>

#include "progression/pipeline/controller_base.h"

namespace crystalhold {

/// The requests that summon, level and merge equipment. A success raises the equipment and the property event.
class EquipController : public ControllerBase {
public:
    /// Answers the new items of the client copy, in draw order; none when the summon failed.
    static Task<std::vector<std::shared_ptr<EquipModel>>> GachaEquip(int num);

    static Task<> LevelUpEquip(int instanceId);
    static Task<> LevelUpMaxEquip(int instanceId);

    /// Answers whether the item went up a grade.
    static Task<bool> MergeEquip(int instanceId, std::vector<int> materialIds);

    // Debug grants of one item of every kind, at the lowest and at the highest grade. They raise no event.
    static void AddEquips();
    static void AddFullEquips();
};

}  // namespace crystalhold
