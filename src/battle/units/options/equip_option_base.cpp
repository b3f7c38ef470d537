/*
 * Ties an option to its stage, its hero and its table row, and looks up higher tiers through the
 * stage's player.
 */
#include "battle/units/options/equip_option_base.h"

#include "battle/model/battle_player.h"
#include "battle/stage/stage_manager.h"

namespace crystalhold {

void EquipOptionBase::Initialize(StageManager& stageMgr, CharacterUnit& owner,
                                 const EquipOptionStaticData& optionStaticData) {
    // Plain pointers are kept, so all three objects must outlive the option. They are null until
    // this call, which must therefore precede the hooks that use them.
    _stageMgr = &stageMgr;
    _owner = &owner;
    _optionData = &optionStaticData;
}

const EquipOptionStaticData* EquipOptionBase::Held(EquipSpecialOption option) const {
    return _stageMgr->player().GetEquipUniqueOption(option);
}

}  // namespace crystalhold
