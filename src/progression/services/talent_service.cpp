/*
 * Opens talents for talent coins or gold, and closes main talents for a refund. Both operations
 * settle the price, edit the player's list of talent ids and finish in `ChangedTalents`, which
 * refreshes the derived values and answers with the whole list.
 */
#include "progression/services/talent_service.h"

#include <algorithm>

#include "engine/math/scalar.h"
#include "foundation/record/talent_util.h"
#include "foundation/tables/static_data_manager.h"
#include "progression/pipeline/messages.h"

namespace crystalhold {
namespace {

// Must run after `user.talents` has been edited, or the hash, the stats and the answer would show
// the old list.
ResponseBase ChangedTalents(UserPlayModel& user, ResponseUpdateData updated) {
    user.UpdateTalentHash();
    user.UpdateTalentStat();
    updated.talents = user.talents;
    return ResponseBase::Success(std::move(updated));
}

}  // namespace

ResponseBase TalentService::OpenTalent(UserPlayModel& user, int talentId) {
    if (!TalentUtil::CanOpenTalent(user, talentId)) return ResponseBase::Failure();
    const TalentStaticData& talent = *StaticDataManager::instance().GetTalentData(talentId);

    ResponseUpdateData updated;
    // Main talents cost talent coins and the others cost gold.
    if (talent.isMain()) {
        if (user.talentCoin < talent.cost) {
            ShowMessage("outgame_not_enough_talent");
            return ResponseBase::Failure(NotEnoughTalentcoin);
        }
        updated.Set(user, UserModelField::talentCoin, SaturatingSubtract(user.talentCoin, talent.cost));
    } else {
        if (user.gold < talent.cost) {
            ShowMessage(NotEnoughGold);
            return ResponseBase::Failure(NotEnoughGold);
        }
        SpendGold(user, talent.cost, updated);
    }
    user.talents.push_back(talentId);
    return ChangedTalents(user, std::move(updated));
}

ResponseBase TalentService::CloseTalent(UserPlayModel& user, int talentId) {
    const auto opened = std::ranges::find(user.talents, talentId);
    const TalentStaticData* talent = StaticDataManager::instance().GetTalentData(talentId);
    // A talent bought with gold cannot be closed, so the refund below is paid in talent coins
    // alone.
    if (opened == user.talents.end() || talent == nullptr || !talent->isMain()) return ResponseBase::Failure();

    ResponseUpdateData updated;
    updated.Add(user, UserModelField::talentCoin, talent->cost);
    // `opened` is an iterator into this list, so the list must not change between the search and
    // this line.
    user.talents.erase(opened);
    return ChangedTalents(user, std::move(updated));
}

}  // namespace crystalhold
