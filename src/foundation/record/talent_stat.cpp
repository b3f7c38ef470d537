/*
 * Adds up a player's talents into one set of bonuses. `CreateTalentStat` passes each talent to
 * `Add`, which sums the common options into fields and files the rest by option for
 * `GetSpecialTalentValue`.
 */
#include "foundation/record/talent_stat.h"

#include <cmath>

#include "engine/math/scalar.h"
#include "foundation/record/user_play_model.h"

namespace crystalhold {

TalentStat TalentStat::CreateTalentStat(const UserPlayModel& user) {
    TalentStat stat;
    for (const TalentStaticData* talent : user.GetTalents()) stat.Add(*talent);
    return stat;
}

// An option that no talent has set gives 0, which cannot be told from a talent whose value is 0.
float TalentStat::GetSpecialTalentValue(TalentOption talentOption) const {
    const auto found = _specialTalents.find(talentOption);
    return found != _specialTalents.end() ? found->second->value : 0;
}

void TalentStat::Add(const TalentStaticData& talent) {
    const float value = talent.value;
    // Each value becomes whole before it is added, so fractions do not carry over between talents,
    // and the sum stops at the limits of int.
    const auto addWhole = [value](int& sum) { sum = SaturatingAdd(sum, SaturateToInt(value)); };

    switch (talent.optionId) {
        case TalentOption::CharacterAttackRate: characterAttackRate += value; break;
        case TalentOption::CharacterHp: addWhole(characterHp); break;
        case TalentOption::CharacterHpRegen: addWhole(characterHpRegen); break;
        case TalentOption::TowerAttackRate: towerAttackRate += value; break;
        case TalentOption::NexusHp: addWhole(nexusHp); break;
        case TalentOption::NexusHpRegen: addWhole(nexusHpRegen); break;
        case TalentOption::CharacterAttackSpeed: characterAttackSpeed += value; break;
        case TalentOption::TowerAttackSpeed: towerAttackSpeed += value; break;
        case TalentOption::CharacterDmgRedue: addWhole(characterDmgReduce); break;
        // The sum is a float but takes whole steps: two talents of 2.7 add 4, not 5.4.
        case TalentOption::TowerDmg: towerDmg += std::trunc(value); break;
        case TalentOption::DotDmgRate: dotDmgRate += value; break;
        case TalentOption::DebufDurationRate: debufDurationRate += value; break;
        case TalentOption::WallTowerAttackRate: wallTowerAttackRate += value; break;
        case TalentOption::FloorTowerAttackRate: floorTowerAttackRate += value; break;
        // The first talent with an option is kept, and later ones with the same option change
        // nothing. The map stores the row's address, so the row must outlive this object.
        default: _specialTalents.try_emplace(talent.optionId, &talent);
    }
}

}  // namespace crystalhold
