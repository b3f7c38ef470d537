/*
 * Maps field names to members of the record and builds the list of changes that a response
 * carries. The setters write the server copy and note the new total in one step; the client copy
 * later finds the same members through `FieldOf`.
 */
#include "progression/pipeline/response.h"

#include "engine/math/scalar.h"

namespace crystalhold {

int* FieldOf(UserPlayModel& user, UserModelField field) {
    switch (field) {
        case UserModelField::dia: return &user.dia;
        case UserModelField::gold: return &user.gold;
        case UserModelField::energy: return &user.energy;
        case UserModelField::scroll: return &user.scroll;
        case UserModelField::talentCoin: return &user.talentCoin;
        case UserModelField::level: return &user.level;
        case UserModelField::exp: return &user.exp;
        case UserModelField::stageProgress: return &user.stageProgress;
        case UserModelField::waveProgress: return &user.waveProgress;
        case UserModelField::dailyRefreshCount: return &user.dailyRefreshCount;
        case UserModelField::adRemoved: return &user.adRemoved;
    }
    return nullptr;
}

DateTime* FieldOf(UserPlayModel& user, UserModelDateField field) {
    switch (field) {
        case UserModelDateField::energyLastRecoverAt: return &user.energyLastRecoverAt;
        case UserModelDateField::dailyStoreResetAt: return &user.dailyResetAt;
    }
    return nullptr;
}

// `field` must be one of the named values, because the pointer from `FieldOf` is used unchecked.
void ResponseUpdateData::Set(UserPlayModel& user, UserModelField field, int value) {
    *FieldOf(user, field) = value;
    // Setting a field twice adds two entries, which are applied in order, so the last total
    // stands.
    userInfo.push_back({field, value});
}

void ResponseUpdateData::Set(UserPlayModel& user, UserModelDateField field, DateTime value) {
    *FieldOf(user, field) = value;
    dateInfo.push_back({field, value});
}

void ResponseUpdateData::Add(UserPlayModel& user, UserModelField field, int amount) {
    // With 30 gold, an amount of 20 reports 50, not 20; 2147483640 plus 20 stops at 2147483647.
    Set(user, field, SaturatingAdd(*FieldOf(user, field), amount));
}

}  // namespace crystalhold
