/*
 * Spends, regains and sells energy. Recovery has no timer: `energyLastRecoverAt` marks the moment
 * up to which time has been paid out, and `UpdateStamina` turns the time since then into points.
 * The three methods therefore have to keep that clock in step with the energy they change.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/math/scalar.h"
#include "engine/text/format.h"
#include "foundation/record/time_model.h"
#include "progression/services/user_play_service.h"

namespace crystalhold {

void UserPlayService::UseEnergy(UserPlayModel& user, int value, ResponseUpdateData& updated) {
    // Read before the energy changes. Only the step from full to below restarts the clock;
    // restarting it at each use would throw away the period under way.
    const bool wasFull = user.energy >= user.maxEnergy();
    updated.Set(user, UserModelField::energy, SaturatingSubtract(user.energy, value));
    if (wasFull && user.energy < user.maxEnergy()) {
        updated.Set(user, UserModelDateField::energyLastRecoverAt, TimeModel::GetTime());
    }
    for (const int energy : {UserPlayModel::main().energy, user.energy}) {
        Log::Info(Format("1 UserPlayModel.main.energy:{0}", energy));
    }
}

UserPlayService::UpdateStaminaResponse UserPlayService::UpdateStamina(UserPlayModel& user) {
    constexpr double period = UserPlayModel::energyRevcoverTick;
    const DateTime now = TimeModel::GetTime();
    // Kept as a double, since a clock at the zero date gives a huge count, which then simply fills
    // the energy below.
    const double periods = (now - user.energyLastRecoverAt).totalSeconds() / period;
    if (periods >= 0 && periods < 1) return {ResponseBase::Success({})};

    ResponseUpdateData updated;
    if (periods < 0) {
        // The device's clock was set back. That costs the period under way, and not all the time in between.
        user.energyLastRecoverAt = now;
    } else if (periods + user.energy < user.maxEnergy()) {
        // The clock moves by whole periods, so that the one already begun is not lost.
        const int regained = SaturateToInt(periods);
        // With 2.5 periods gone, this grants 2 points and moves the clock by 2 periods, so the
        // half period still counts next time. The branch keeps the sum below the maximum.
        updated.Add(user, UserModelField::energy, regained);
        user.energyLastRecoverAt = user.energyLastRecoverAt.AddSeconds(regained * period);
    } else {
        // The larger of the two, because purchases and grants can lift the energy above the
        // maximum.
        updated.Set(user, UserModelField::energy, std::max(user.energy, user.maxEnergy()));
        user.energyLastRecoverAt = now;
    }
    // The clock was set on the player directly, so the answer has to be told of it separately.
    updated.energyLastRecoverAt = user.energyLastRecoverAt.ToSortable();
    return {ResponseBase::Success(std::move(updated))};
}

ResponseBase UserPlayService::BuyEnergy(UserPlayModel& user, PropertyType costType) {
    if (costType != PropertyType::Dia) return ResponseBase::Failure();
    if (user.dia < energyPrice) return ResponseBase::Failure(NotEnoughDia);

    ResponseUpdateData updated;
    updated.Add(user, UserModelField::dia, -energyPrice);
    updated.Add(user, UserModelField::energy, energyPerPurchase);
    // A purchase is not capped: with a maximum of 30, buying at 15 gives 35, and the clock
    // restarts. Below the maximum the clock is left alone, so that the period under way still
    // counts.
    if (user.energy > user.maxEnergy()) user.energyLastRecoverAt = TimeModel::GetTime();
    updated.energyLastRecoverAt = user.energyLastRecoverAt.ToSortable();
    return ResponseBase::Success(std::move(updated), {Reward(PropertyType::Energy, energyPerPurchase)});
}

}  // namespace crystalhold
