#pragma once

#include "engine/math/vector.h"

namespace crystalhold {

class UserPlayModel;

/// The rules of the talent grid, shared by the panel that shows them and the service that enforces them.
class TalentUtil {
public:
    static constexpr int columns = 5;

    /// The column and the row.
    static Vec2i GetTalentPos(int talentId) { return {talentId % columns, talentId / columns}; }

    /// -1 where the grid has no talent.
    static int GetTalentIdByPos(int x, int y);

    /// Whether the talent exists, is not open, and lies in the first row or beside an open one. The price is not asked.
    static bool CanOpenTalent(const UserPlayModel& user, int talentId);

    /// Whether the talent is neither open nor ready to be opened.
    static bool IsClosedTalent(const UserPlayModel& user, int talentId);
};

}  // namespace crystalhold
