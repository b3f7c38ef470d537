/*
 * Builds the indexes of the design tables that need more than the plain map from key to first row.
 * The passes walk the rows in file order and, except for the reward bundles and highest stage ids,
 * store pointers into `data`. The rows must therefore be in place first, and `data` must not grow
 * afterwards.
 */
#include "foundation/tables/static_data_lists.h"

#include <algorithm>

#include "engine/math/scalar.h"

namespace crystalhold {

void TowerGradeStaticDataList::Initialize() {
    for (const TowerGradeStaticData& row : data) {
        // Assignment lets a later duplicate win; the base pass would keep the first, so it is not
        // called here.
        dict[row.keyIndex] = &row;
        rarityLevelDict.Add(row.rarity, row.level, &row);
    }
}

void EquipGradeStaticDataList::Initialize() {
    KeyedStaticDataList::Initialize();
    for (EquipGradeStaticData& row : data) {
        // Grade 3 takes the `maxRein` of grade 2. A grade with none below it keeps the value read
        // from the table.
        if (const auto* below = Find(SaturatingSubtract(row.grade, 1))) row.prevMaxRein = below->maxRein;
    }
}

void EquipOptionStaticDataList::Initialize() {
    KeyedStaticDataList::Initialize();
    // The first row of an equip and grade pair wins.
    for (const EquipOptionStaticData& row : data) equipGradeDict[row.equipID].try_emplace(row.grade, &row);
}

void StageStaticDataList::Initialize() {
    KeyedStaticDataList::Initialize();
    for (const StageStaticData& row : data) maxStageId = std::max(maxStageId, row.keyIndex);
}

void WaveStaticDataList::Initialize() {
    for (const WaveStaticData& row : data) {
        stageDict[row.stageId].push_back(&row);
        maxStageId = std::max(maxStageId, row.stageId);
    }
}

void RewardStaticDataList::Initialize() {
    KeyedStaticDataList::Initialize();
    for (const RewardStaticData& row : data) dictByRewardId[row.rewardId].emplace_back(row.itemType, row.value);
}

void TalentStaticDataList::Initialize() {
    KeyedStaticDataList::Initialize();
    for (const TalentStaticData& row : data) posDict[row.col].try_emplace(row.row, &row);
}

}  // namespace crystalhold
