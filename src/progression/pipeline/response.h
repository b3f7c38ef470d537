#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/record/user_play_model.h"

namespace crystalhold {

/// The whole-number fields of the record that a response can set.
enum class UserModelField {
    dia = 0,
    gold = 1,
    energy = 2,
    scroll = 3,
    talentCoin = 4,
    level = 5,
    exp = 6,
    stageProgress = 7,
    waveProgress = 8,
    dailyRefreshCount = 9,
    adRemoved = 10,
};

enum class UserModelDateField { energyLastRecoverAt = 0, dailyStoreResetAt = 1 };

/// The field of the record that a name stands for; null for a number that names none.
int* FieldOf(UserPlayModel& user, UserModelField field);
DateTime* FieldOf(UserPlayModel& user, UserModelDateField field);

struct UserInfo {
    UserModelField type = UserModelField::dia;
    int value = 0;  ///< The new total, never a difference.
};

struct DateInfo {
    UserModelDateField type = UserModelDateField::energyLastRecoverAt;
    DateTime value;
};

/// What the client copy must take over to match the server copy again. Its models are copies, which the client copy
/// may adopt. Whatever is left empty stays as it is.
struct ResponseUpdateData {
    std::vector<UserInfo> userInfo;
    std::vector<DateInfo> dateInfo;
    std::vector<std::shared_ptr<TowerModel>> towers;  ///< Changed or new.
    std::vector<std::shared_ptr<EquipModel>> equips;  ///< Changed, new or removed.
    std::vector<CharacterModel> character;            ///< The last one wins.

    // Whole lists.
    std::optional<std::vector<DailyItemModel>> dailyStoreItems;
    std::optional<std::vector<int>> talents;
    std::optional<std::vector<int>> gainedStageRewards;

    std::string energyLastRecoverAt;  ///< In the sortable form, so to the second.

    // Each changes a field of the server copy and reports it, so that neither can be forgotten.
    void Set(UserPlayModel& user, UserModelField field, int value);
    void Set(UserPlayModel& user, UserModelDateField field, DateTime value);
    /// Stops at the ends of int's range.
    void Add(UserPlayModel& user, UserModelField field, int amount);

    /// Reports a copy of the model as it is now.
    void Report(const TowerModel& tower) { towers.push_back(std::make_shared<TowerModel>(tower)); }
    void Report(const EquipModel& item) { equips.push_back(std::make_shared<EquipModel>(item)); }
};

/// A service's answer to a request. A broken rule is not an error but a response that failed, as a new one has.
struct ResponseBase {
    bool state = false;
    int stateCode = 0;     ///< -1 for a stage that could not be started or ended.
    std::string stateMsg;  ///< The key of a text to show the player, if any.
    std::optional<ResponseUpdateData> updated;
    std::vector<Reward> rewards;  ///< Granted already; for showing.

    static ResponseBase Success(ResponseUpdateData updated, std::vector<Reward> rewards = {}) {
        return {.state = true, .updated = std::move(updated), .rewards = std::move(rewards)};
    }

    static ResponseBase Failure(std::string_view stateMsg = {}) { return {.stateMsg = std::string(stateMsg)}; }
};

}  // namespace crystalhold
