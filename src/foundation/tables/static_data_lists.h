#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "foundation/helpers/multi_key_dictionary.h"
#include "foundation/record/reward.h"
#include "foundation/tables/equip_data.h"
#include "foundation/tables/etc_data.h"
#include "foundation/tables/reward_data.h"
#include "foundation/tables/stage_data.h"
#include "foundation/tables/talent_data.h"
#include "foundation/tables/tower_data.h"
#include "foundation/tables/unit_data.h"
#include "foundation/tables/upgrade_data.h"

namespace crystalhold {

/// One design table: its rows in file order, and indexes that point into them.
struct StaticDataListBase {
    virtual ~StaticDataListBase() = default;

    /// Builds the indexes, once the rows are in place.
    virtual void Initialize() {}
};

/// A table with one whole-number key. Of two rows with the same key the first is the one found.
template <class Row, int Row::* key = &Row::keyIndex>
struct KeyedStaticDataList : StaticDataListBase {
    std::vector<Row> data;
    std::unordered_map<int, const Row*> dict;

    void Initialize() override {
        for (const Row& row : data) dict.try_emplace(row.*key, &row);
    }

    const Row* Find(int id) const {
        const auto found = dict.find(id);
        return found != dict.end() ? found->second : nullptr;
    }
};

using LevelStaticDataList = KeyedStaticDataList<LevelStaticData>;
using TowerStaticDataList = KeyedStaticDataList<TowerStaticData>;
using UpgradeStaticDataList = KeyedStaticDataList<UpgradeStaticData>;
using EquipStaticDataList = KeyedStaticDataList<EquipStaticData>;
using MonsterStatStaticDataList = KeyedStaticDataList<MonsterStatStaticData>;
using MissileStaticDataList = KeyedStaticDataList<MissileStaticData>;
using CharacterStatStaticDataList = KeyedStaticDataList<CharacterStatStaticData>;

/// The one table in which the last row of a key is the one found.
struct TowerGradeStaticDataList : KeyedStaticDataList<TowerGradeStaticData> {
    MultiKeyDictionary<int, int, const TowerGradeStaticData*> rarityLevelDict;

    void Initialize() override;
};

struct EquipGradeStaticDataList : KeyedStaticDataList<EquipGradeStaticData, &EquipGradeStaticData::grade> {
    void Initialize() override;
};

struct EquipOptionStaticDataList : KeyedStaticDataList<EquipOptionStaticData> {
    MultiKeyDictionary<int, int, const EquipOptionStaticData*> equipGradeDict;

    void Initialize() override;
};

struct StageStaticDataList : KeyedStaticDataList<StageStaticData> {
    int maxStageId = 0;

    void Initialize() override;
};

struct WaveStaticDataList : StaticDataListBase {
    std::vector<WaveStaticData> data;
    std::map<int, std::vector<const WaveStaticData*>> stageDict;
    int maxStageId = 0;

    void Initialize() override;
};

struct RewardStaticDataList : KeyedStaticDataList<RewardStaticData> {
    std::map<int, std::vector<Reward>> dictByRewardId;

    void Initialize() override;
};

struct TalentStaticDataList : KeyedStaticDataList<TalentStaticData> {
    MultiKeyDictionary<int, int, const TalentStaticData*> posDict;  ///< By column, then row.

    void Initialize() override;
};

struct EtcStaticDataList : StaticDataListBase {
    std::vector<EtcStaticData> data;
};

}  // namespace crystalhold
