#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/task.h"
#include "foundation/helpers/singleton.h"
#include "foundation/tables/static_data_lists.h"
#include "foundation/tables/table_error.h"

namespace crystalhold {

/// The fifteen design tables, loaded once and never changed. Rows live as long as the engine, so pointers to them may
/// be kept. A lookup that finds nothing gives null or an empty list, also before the tables are loaded.
class StaticDataManager : public Singleton<StaticDataManager> {
public:
    /// Loads the shipped tables; later calls do nothing. A missing or malformed table is reported and ends the game.
    void LoadAll();

    /// Loads every table from the text that `textOf` gives for its name. Stops at the first that is missing or
    /// malformed with a `TableError`, and then leaves `loaded` as it was.
    void LoadAllFrom(const std::function<TableText(std::string_view name)>& textOf);

    /// Loads the tables from the designers' spreadsheet instead, in the background. It has no tab for "Level", which
    /// comes from the shipped asset. A failure goes to `Log::Unobserved`.
    void LoadAllFromSheet();

    bool loaded() const { return _loaded; }
    Task<> WaitForInit() const;

    const LevelStaticData* GetLevelData(int id) const { return _levelData.Find(id); }

    const TowerStaticData* GetTowerData(int id) const { return _towerData.Find(id); }
    std::span<const TowerStaticData> GetTowerDataList() const { return _towerData.data; }
    const TowerGradeStaticData* GetTowerGradeData(int rarity, int level) const;

    const UpgradeStaticData* GetUpgradeData(int id) const { return _upgradeData.Find(id); }
    std::span<const UpgradeStaticData> GetUpgradeDataList() const { return _upgradeData.data; }

    const EquipStaticData* GetEquipData(int id) const { return _equipData.Find(id); }
    const EquipOptionStaticData* GetEquipOptionData(int id) const { return _equipOptionData.Find(id); }
    const EquipOptionStaticData* GetEquipOptionDataByEquipGrade(int equipId, int grade) const;
    const EquipGradeStaticData* GetEquipGradeData(int grade) const { return _equipGradeData.Find(grade); }
    /// The grade whose band of levels holds `rein`.
    const EquipGradeStaticData* GetEquipGradeDataByReinLevel(int rein) const;

    /// The hero's.
    const CharacterStatStaticData* GetCharacterStat() const;
    const CharacterStatStaticData* GetNexusStat() const;
    const MonsterStatStaticData* GetMonsterData(int id) const { return _monsterStatData.Find(id); }
    const MissileStaticData* GetMissileData(int id) const { return _missileData.Find(id); }

    /// A stage without waves counts as absent.
    const StageStaticData* GetStageData(int id) const;
    /// The highest stage that can be played.
    int GetMaxStage() const;
    const WaveStaticData* GetWaveData(int stageId, int waveOrder) const;
    /// In file order. A stage without waves is logged as an error.
    std::span<const WaveStaticData* const> GetWaveDataList(int stageId) const;

    std::span<const Reward> GetRewardDataList(int rewardId) const;

    std::span<const TalentStaticData> GetTalentDataList() const { return _talentData.data; }
    const TalentStaticData* GetTalentData(int talentId) const { return _talentData.Find(talentId); }
    const TalentStaticData* GetTalentDataByPos(int x, int y) const;

    /// 0 for a setting that the table is too short to hold.
    float GetEtcValue(EtcDataName name) const;

private:
    template <class List>
    void Load(List& list, std::string_view json);

    LevelStaticDataList _levelData;
    TowerStaticDataList _towerData;
    TowerGradeStaticDataList _towerGradeData;
    UpgradeStaticDataList _upgradeData;
    EquipStaticDataList _equipData;
    EquipGradeStaticDataList _equipGradeData;
    EquipOptionStaticDataList _equipOptionData;
    MonsterStatStaticDataList _monsterStatData;
    MissileStaticDataList _missileData;
    CharacterStatStaticDataList _characterStatData;
    StageStaticDataList _stageData;
    WaveStaticDataList _waveData;
    RewardStaticDataList _rewardData;
    TalentStaticDataList _talentData;
    EtcStaticDataList _etcData;

    /// Tables that a later load has replaced, kept because their rows may still be pointed to.
    std::vector<std::unique_ptr<StaticDataListBase>> _replaced;
    bool _loaded = false;
    bool _shippedTablesBroken = false;
};

}  // namespace crystalhold
