#pragma once

#include <map>

#include "foundation/tables/talent_data.h"

namespace crystalhold {

class UserPlayModel;

/// The effects of a player's opened talents, summed. Rates are fractions.
class TalentStat {
public:
    static TalentStat CreateTalentStat(const UserPlayModel& user);

    float characterAttackRate = 0;
    int characterHp = 0;
    int characterHpRegen = 0;
    float towerAttackRate = 0;
    int nexusHp = 0;
    int nexusHpRegen = 0;
    float characterAttackSpeed = 0;
    float towerAttackSpeed = 0;
    int characterDmgReduce = 0;
    float towerDmg = 0;  ///< Always a whole number.
    float dotDmgRate = 0;
    float debufDurationRate = 0;
    float wallTowerAttackRate = 0;
    float floorTowerAttackRate = 0;

    bool HasSpecialTalent(TalentOption talentOption) const { return _specialTalents.contains(talentOption); }

    /// The value of the first opened talent of that option; 0 when none is open.
    float GetSpecialTalentValue(TalentOption talentOption) const;

private:
    void Add(const TalentStaticData& talent);

    std::map<TalentOption, const TalentStaticData*> _specialTalents;
};

}  // namespace crystalhold
