/*
 * Provides the copying and payment steps that the services share. Payments change the player's
 * record and note the change in the update that goes into the answer.
 */
#include "progression/services/local_service_base.h"

#include <cstdint>

#include "foundation/record/record_json.h"

namespace crystalhold {

UserPlayModel LocalServiceBase::CopySerializableData(const UserPlayModel& user) {
    return ReadRecord(WriteRecord(user));
}

void LocalServiceBase::SpendGold(UserPlayModel& user, int price, ResponseUpdateData& updated) {
    user.UseProperty(PropertyType::Gold, price);
    updated.userInfo.push_back({UserModelField::gold, user.gold});
}

ResponseBase LocalServiceBase::PayForSummons(UserPlayModel& user, int num) {
    if (num < 0) return ResponseBase::Failure();
    // The price is compared in 64 bits, as a large `num` times 50 may not fit an int. Once this
    // test has passed, the price is within the balance and the int product below is in range.
    if (user.dia < std::int64_t{num} * summonPrice) return ResponseBase::Failure(NotEnoughDia);

    ResponseUpdateData updated;
    updated.Add(user, UserModelField::dia, -num * summonPrice);
    return ResponseBase::Success(std::move(updated));
}

}  // namespace crystalhold
