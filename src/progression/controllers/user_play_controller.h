#pragma once

#include "progression/pipeline/controller_base.h"

namespace crystalhold {

/// The requests that load the player, grant things, and run the energy and the daily store. Unlike the other
/// controllers it raises its events whether a request succeeded or not.
class UserPlayController : public ControllerBase {
public:
    /// Waits for the design tables, then installs the stored player, or a new one, as the client copy. There is one
    /// player on a device, so the id chooses nothing.
    static Task<> LoadPlayData(int userId);

    /// `index` is the id of a tower.
    static Task<> GainPropertyAsync(PropertyType property, int index, int value);
    static void GainProperty(PropertyType property, int index, int value);

    /// Collects the energy regained since the last time.
    static Task<> UpdateStamina();
    static void BuyStamina(PropertyType costType);

    /// Renews the offers if that is due.
    static Task<> UpdateDailyStore();

    /// Dropped, not queued, while any request runs or waits: a double tap spends one refresh.
    static void RefreshDailyStore();
    static void BuyDailyItem(int index);
};

}  // namespace crystalhold
