/*
 * Keeps the derived values of a player record in step with its saved lists, and changes its
 * balances. The talent set, the talent sums and the worn options are rebuilt from `talents`,
 * `character` and `equipList` by the `Update` methods, and the energy cap and equipment bonuses
 * read those results. Code that changes a source must therefore run the matching update. Spending
 * alters the record on the spot, while a reward goes out through PlayerRequests.
 */
#include "foundation/record/user_play_model.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/math/scalar.h"
#include "foundation/helpers/event_notification.h"
#include "foundation/helpers/extensions.h"
#include "foundation/links/player_requests.h"
#include "foundation/tables/static_data_manager.h"

namespace crystalhold {
namespace {

constexpr int baseMaxEnergy = 20;
constexpr int flatExpPerLevel = 100;

/// The index to grant a reward with; empty when the model that should give it is missing.
std::optional<int> GrantIndex(const Reward& reward) {
    if (reward.type == PropertyType::Tower) {
        return reward.towerData ? std::optional(reward.towerData->towerId) : std::nullopt;
    }
    if (reward.type == PropertyType::Equip) {
        return reward.equipData ? std::optional(reward.equipData->equipId) : std::nullopt;
    }
    return reward.index;
}

}  // namespace

UserPlayModel& UserPlayModel::main() {
    return RunScoped<UserPlayModel>();
}

void UserPlayModel::SetUserPlayData(UserPlayModel model) {
    // The assignment yields the client copy itself, so the updates below work on that and not on
    // the moved-from parameter. `isLoaded` is set afterwards because the assignment overwrites it.
    UserPlayModel& user = main() = std::move(model);
    user.isLoaded = true;
    user.UpdateTalentHash();
    user.UpdateEquipStat();
    user.UpdateTalentStat();
}

int UserPlayModel::maxEnergy() const {
    return SaturatingAdd(baseMaxEnergy, SaturateToInt(_talentStat.GetSpecialTalentValue(TalentOption::EnergyUp)));
}

void UserPlayModel::UpdateTalentHash() {
    _talentsHashset = std::set(talents.begin(), talents.end());
}

void UserPlayModel::UpdateTalentStat() {
    _talentStat = TalentStat::CreateTalentStat(*this);
}

// Must run again after a worn item, its grade or the worn ids change, since the list holds table
// rows picked at this moment.
void UserPlayModel::UpdateEquipStat() {
    _equipOptionList.clear();
    for (const int instanceId : {character.weaponInstanceId, character.armorInstanceId}) {
        const auto item = GetEquipByInstanceId(instanceId);
        if (!item) continue;
        // Grades unlock cumulatively: an item of grade 2 contributes its options of tiers 0, 1 and
        // 2. The cap keeps a grade above the highest from asking for further tiers.
        for (int tier = 0; tier <= std::min(item->grade, EquipModel::maxGrade); ++tier) {
            if (const EquipOptionStaticData* option = item->GetEquipOption(tier)) _equipOptionList.push_back(option);
        }
    }
}

std::shared_ptr<TowerModel> UserPlayModel::GetTowerById(int towerId) const {
    return Extensions::Find(towerList, [=](const auto& tower) { return tower->towerId == towerId; });
}

std::shared_ptr<EquipModel> UserPlayModel::GetEquipById(int equipId) const {
    return Extensions::Find(equipList, [=](const auto& item) { return item->equipId == equipId; });
}

std::shared_ptr<EquipModel> UserPlayModel::GetEquipByInstanceId(int instanceId) const {
    return Extensions::Find(equipList, [=](const auto& item) { return item->instanceId == instanceId; });
}

std::vector<const TalentStaticData*> UserPlayModel::GetTalents() const {
    std::vector<const TalentStaticData*> rows;
    for (const int talentId : talents) {
        if (const TalentStaticData* row = StaticDataManager::instance().GetTalentData(talentId)) rows.push_back(row);
    }
    return rows;
}

void UserPlayModel::SetTalents(std::vector<int> talentIds) {
    talents = std::move(talentIds);
    UpdateTalentHash();
}

float UserPlayModel::GetEquipStatBonus(EquipSpecialOption option) const {
    float sum = 0;
    for (const EquipOptionStaticData* row : _equipOptionList) {
        if (row->specialOption == option) sum += row->value1;
    }
    // The talent scales the finished sum, not each row: options of 0.1 and 0.2 with a talent value
    // of 0.5 give 0.3 * 1.5 = 0.45.
    return sum * (1 + _talentStat.GetSpecialTalentValue(TalentOption::EquipStatAbilityUp));
}

void UserPlayModel::GainExp(int value) {
    exp = SaturatingAdd(exp, value);
    if (exp < flatExpPerLevel) return;
    // One gain can cross several levels: at level 3 with 80 experience, a gain of 250 makes 330,
    // so the level becomes 6 and 30 remains. The level must be raised before the remainder
    // replaces `exp`.
    level = SaturatingAdd(level, exp / flatExpPerLevel);
    exp %= flatExpPerLevel;
}

void UserPlayModel::UseProperty(PropertyType propertyType, int value) {
    switch (propertyType) {
        case PropertyType::Dia: dia = SaturatingSubtract(dia, value); break;
        case PropertyType::Gold: gold = SaturatingSubtract(gold, value); break;
        case PropertyType::Energy: energy = SaturatingSubtract(energy, value); break;
        case PropertyType::Scroll: scroll = SaturatingSubtract(scroll, value); break;
        // Returning here, rather than breaking, skips the notification when nothing has changed.
        default: return;
    }
    EventNotification::NotifyPropertyChanged();
}

void UserPlayModel::GainReward(const Reward& reward) {
    // Depends on the order of the enumerators: types declared after TalentCoin are dropped without
    // a log entry.
    if (reward.type > PropertyType::TalentCoin) return;
    if (const std::optional<int> index = GrantIndex(reward)) {
        PlayerRequests::instance().GainProperty(reward.type, *index, reward.amount);
    } else {
        Log::Error("A reward of a tower or an item cannot be granted without its model");
    }
}

}  // namespace crystalhold
