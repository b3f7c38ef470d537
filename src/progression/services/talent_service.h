#pragma once

#include "progression/services/local_service_base.h"

namespace crystalhold {

/// The rules of opening and returning talents. It shows the player a shortage itself.
class TalentService : public LocalServiceBase {
public:
    static ResponseBase OpenTalent(UserPlayModel& user, int talentId);

    /// Refunds a main talent in full. Talents that were opened through it stay open.
    static ResponseBase CloseTalent(UserPlayModel& user, int talentId);
};

}  // namespace crystalhold
