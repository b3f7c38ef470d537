#pragma once

#include <memory>

#include "battle/units/options/equip_option_base.h"

namespace crystalhold {

/// Knows which script serves which special option.
class EquipOptionContainer {
public:
    /// Null for an option that is a plain stat, or that only strengthens another.
    static std::unique_ptr<EquipOptionBase> CreateOptionScript(StageManager& stageMgr, CharacterUnit& owner,
                                                               const EquipOptionStaticData& data);
};

}  // namespace crystalhold
