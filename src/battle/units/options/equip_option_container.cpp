/*
 * Turns the special option named in a table row into a ready script for the hero. MakeScript
 * chooses the class, and CreateOptionScript then binds the new object to its stage, owner and row.
 * The caller owns the result.
 */
#include "battle/units/options/equip_option_container.h"

#include "battle/units/options/armor_options.h"
#include "battle/units/options/weapon_options.h"
#include "foundation/tables/equip_data.h"

namespace crystalhold {

namespace {

std::unique_ptr<EquipOptionBase> MakeScript(EquipSpecialOption option) {
    using enum EquipSpecialOption;
    // A higher tier with a class of its own, such as Bleed_4 or TowerBuf_4, works as a separate
    // script beside the lower one.
    switch (option) {
        case Stun_3: return std::make_unique<EquipOption_Stun>();
        case Bleed_3: return std::make_unique<EquipOption_Bleed>();
        case Bleed_4: return std::make_unique<EquipOption_BleedDmg>();
        case Slow_3: return std::make_unique<EquipOption_Slow>();
        case Pene_3: return std::make_unique<EquipOption_Pene>();
        case TowerBuf_3: return std::make_unique<EquipOption_TowerBuf1>();
        case TowerBuf_4: return std::make_unique<EquipOption_TowerBuf2>();
        case Poison_4: return std::make_unique<EquipOption_Poision>();
        case Electric_4: return std::make_unique<EquipOption_Electric>();
        case StackBuf_4: return std::make_unique<EquipOption_StackAtkSpdBuf>();
        case StackBuf_5: return std::make_unique<EquipOption_StackCritBuf>();
        case LowHpBuf_4: return std::make_unique<EquipOption_LowHpAttackUp>();
        case LowHpBuf_5: return std::make_unique<EquipOption_LowHpAttackSpeedUp>();
        case Revive_4: return std::make_unique<EquipOption_Revive>();
        // Stun_4, Poison_5 and Revive_5 end here on purpose: the scripts of their lower tiers read
        // those rows through `Held`. A new option that needs behaviour must get a case above, or
        // it is silently treated as having none.
        default: return nullptr;
    }
}

}  // namespace

std::unique_ptr<EquipOptionBase> EquipOptionContainer::CreateOptionScript(StageManager& stageMgr, CharacterUnit& owner,
                                                                          const EquipOptionStaticData& data) {
    std::unique_ptr<EquipOptionBase> script = MakeScript(data.specialOption);
    // Initialised before it is returned, so the caller never receives a script whose pointers are
    // still null.
    if (script) script->Initialize(stageMgr, owner, data);
    return script;
}

}  // namespace crystalhold
