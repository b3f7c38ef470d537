#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/text/date_time.h"
#include "foundation/record/character_model.h"
#include "foundation/record/daily_item_model.h"
#include "foundation/record/equip_model.h"
#include "foundation/record/reward.h"
#include "foundation/record/talent_stat.h"
#include "foundation/record/tower_model.h"

namespace crystalhold {

/// The player record. It exists twice: requests change the server copy, which is the one saved, and their responses
/// bring the client copy, which everything else reads, into line.
///
/// Items are shared pointers so that a popup can hold one while the lists change. The two copies never share an item,
/// which is why a record can only be copied through its saved form (record_json.h). That form leaves out the derived
/// values: after reading one, they are empty until the three `Update` methods have run.
class UserPlayModel {
public:
    // Seconds.
    static constexpr int energyRevcoverTick = 360;
    static constexpr int goldAdCooldown = 1200;
    static constexpr int energyAdCooldown = 1200;

    static constexpr int refreshesPerDay = 3;

    UserPlayModel() = default;
    UserPlayModel(UserPlayModel&&) = default;
    UserPlayModel& operator=(UserPlayModel&&) = default;

    /// The client copy: an empty record until the player is loaded.
    static UserPlayModel& main();

    /// Installs the client copy and builds its derived values.
    static void SetUserPlayData(UserPlayModel model);

    // Not saved.
    bool isLoaded = false;
    int userId = 0;
    int viewLevel = 0;  ///< With `viewExp`, what the profile shows on its way to `level` and `exp`.
    float viewExp = 0;

    std::string startClientVersion;  ///< Of the application that made the record.
    int level = 0;                   ///< From 0.
    int exp = 0;                     ///< Within the level.
    int dia = 0;
    int gold = 0;
    int energy = 0;  ///< Grants can take it above `maxEnergy`.
    int scroll = 0;
    int talentCoin = 0;
    int stageProgress = 0;                ///< The highest stage that may be entered.
    int waveProgress = 0;                 ///< The best wave reached in that stage.
    std::vector<int> gainedStageRewards;  ///< The reward ids of the chests claimed.
    DateTime energyLastRecoverAt;
    DateTime goldAdLastAt;
    DateTime energyAdLastAt;
    CharacterModel character;
    std::vector<std::shared_ptr<EquipModel>> equipList;
    std::vector<std::shared_ptr<TowerModel>> towerList;
    std::vector<int> talents;  ///< In the order of opening.
    std::vector<DailyItemModel> dailyStoreItems;
    DateTime dailyResetAt;                    ///< The offers are renewed one day after this midnight.
    int dailyRefreshCount = refreshesPerDay;  ///< Refreshes left.
    int adRemoved = 0;                        ///< Above 0 once ads are bought off.

    /// Where recovery stops.
    int maxEnergy() const;
    const TalentStat& talentStat() const { return _talentStat; }
    /// The options that the worn items have reached: the weapon's first, each item's by tier.
    const std::vector<const EquipOptionStaticData*>& equipOptionList() const { return _equipOptionList; }

    void UpdateTalentHash();
    void UpdateTalentStat();
    void UpdateEquipStat();

    // The first that matches, or null.
    std::shared_ptr<TowerModel> GetTowerById(int towerId) const;
    std::shared_ptr<EquipModel> GetEquipById(int equipId) const;
    std::shared_ptr<EquipModel> GetEquipByInstanceId(int instanceId) const;

    /// The rows of the opened talents, leaving out ids that the table lacks.
    std::vector<const TalentStaticData*> GetTalents() const;
    /// Leaves `talentStat` stale until `UpdateTalentStat`.
    void SetTalents(std::vector<int> talentIds);
    bool IsOpenedTalent(int talentId) const { return _talentsHashset.contains(talentId); }

    /// The worn items' summed bonus to one stat, talents included.
    float GetEquipStatBonus(EquipSpecialOption option) const;

    /// At a flat 100 experience a level. The end of a stage goes by the table instead.
    void GainExp(int value);

    /// Takes diamonds, gold, energy or scrolls from this copy, without asking whether there are enough, and raises the
    /// property event. Any other type does nothing.
    void UseProperty(PropertyType propertyType, int value);

    /// Queues a request to grant the reward, which reaches both copies in a later frame. A reward of a tower or an item
    /// must carry its model.
    static void GainReward(const Reward& reward);

private:
    std::set<int> _talentsHashset;
    TalentStat _talentStat;
    std::vector<const EquipOptionStaticData*> _equipOptionList;
};

}  // namespace crystalhold
