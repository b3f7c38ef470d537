#pragma once

#include <optional>

#include "progression/services/local_service_base.h"

namespace crystalhold {

/// The rules of the player as a whole: loading, grants, energy and the daily store.
class UserPlayService : public LocalServiceBase {
public:
    /// What a refill of energy costs in diamonds, and what it gives.
    static constexpr int energyPrice = 100;
    static constexpr int energyPerPurchase = 20;

    /// Makes the stored player, or else a new one, the server copy, brings its store up to date and answers a copy.
    static UserPlayModel GetUserPlayData();

    /// Succeeds even when `AddProperty` grants nothing.
    static ResponseBase GainProperty(UserPlayModel& user, PropertyType property, int index, int value);

    /// The one rule of every grant; `index` is the id of a tower. False when nothing was granted: for an amount below
    /// 1, a tower that the table lacks, an item or a stat.
    static bool AddProperty(UserPlayModel& user, PropertyType property, int index, int value,
                            ResponseUpdateData& updated);
    static bool AddProperty(UserPlayModel& user, const Reward& reward, ResponseUpdateData& updated) {
        return AddProperty(user, reward.type, reward.index, reward.amount, updated);
    }

    // Energy: user_play_energy.cpp.

    /// Takes energy that is known to be there. Recovery starts to count when this leaves the energy below the maximum.
    static void UseEnergy(UserPlayModel& user, int value, ResponseUpdateData& updated);

    /// The answer of a recovery, which carries nothing of its own.
    struct UpdateStaminaResponse : ResponseBase {};

    /// Grants the points regained since the last recovery, up to the maximum. It never lowers the energy. A last
    /// recovery that lies in the future is moved to now, and grants nothing.
    static UpdateStaminaResponse UpdateStamina(UserPlayModel& user);
    static ResponseBase BuyEnergy(UserPlayModel& user, PropertyType costType);

    // The daily store: user_play_daily_store.cpp.

    /// How long the offers still stand. Empty when `UpdateDailyStore` has something to do now.
    static std::optional<TimeSpan> TimeToDailyUpdate(const UserPlayModel& user);

    /// Renews the offers and the refreshes when that is due, which is at the second midnight (UTC) after the last time.
    /// Offers from a future day stay as they are, but count as made today.
    static ResponseBase UpdateDailyStore(UserPlayModel& user);

    /// Spends a refresh on new offers. Without one it succeeds and changes nothing.
    static ResponseBase RefreshDailyStore(UserPlayModel& user);
    static ResponseBase BuyDailyItem(UserPlayModel& user, int index);

private:
    static void ResetDailyStore(UserPlayModel& user, ResponseUpdateData& updated);
};

}  // namespace crystalhold
