/*
 * Maps grid cells to talent ids and decides, from the opened talents of a player record, whether a
 * talent can be opened. The closed state is what remains once the open and the openable ones are
 * ruled out, so a talent is in exactly one of the three states.
 */
#include "foundation/record/talent_util.h"

#include "foundation/record/user_play_model.h"
#include "foundation/tables/static_data_manager.h"

namespace crystalhold {

int TalentUtil::GetTalentIdByPos(int x, int y) {
    const TalentStaticData* talent = StaticDataManager::instance().GetTalentDataByPos(x, y);
    return talent != nullptr ? talent->keyIndex : -1;
}

bool TalentUtil::CanOpenTalent(const UserPlayModel& user, int talentId) {
    if (StaticDataManager::instance().GetTalentData(talentId) == nullptr || user.IsOpenedTalent(talentId)) return false;
    if (talentId < columns) return true;

    // Talent 7 lies at column 2, row 1, so an open talent at (2, 0), (1, 1), (3, 1) or (2, 2) is
    // enough.
    const Vec2i pos = GetTalentPos(talentId);
    const auto isOpenAt = [&user](int x, int y) {
        const int neighbour = GetTalentIdByPos(x, y);
        return neighbour >= 0 && user.IsOpenedTalent(neighbour);
    };
    return isOpenAt(pos.x, pos.y - 1) || isOpenAt(pos.x - 1, pos.y) || isOpenAt(pos.x + 1, pos.y) ||
           isOpenAt(pos.x, pos.y + 1);
}

bool TalentUtil::IsClosedTalent(const UserPlayModel& user, int talentId) {
    return !user.IsOpenedTalent(talentId) && !CanOpenTalent(user, talentId);
}

}  // namespace crystalhold
