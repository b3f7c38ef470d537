#include "progression/controllers/talent_controller.h"

#include "foundation/helpers/event_notification.h"
#include "foundation/links/lobby_reactions.h"
#include "progression/services/talent_service.h"

namespace crystalhold {
namespace {

/// The service has told the player of a shortage already, so a failure's message is dropped.
ResponseBase Silenced(ResponseBase res) {
    res.stateMsg.clear();
    return res;
}

void Announce(const ResponseBase& res) {
    if (!res.state) return;
    EventNotification::NotifyPropertyChanged();
    LobbyReactions::instance().CloseTalentPopup();
}

}  // namespace

Task<> TalentController::OpenTalent(int talentId) {
    return Request([=](UserPlayModel& user) { return Silenced(TalentService::OpenTalent(user, talentId)); }, Announce);
}

Task<> TalentController::CloseTalent(int talentId) {
    return Request([=](UserPlayModel& user) { return TalentService::CloseTalent(user, talentId); }, Announce);
}

}  // namespace crystalhold
