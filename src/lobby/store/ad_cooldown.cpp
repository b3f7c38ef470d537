#include "lobby/store/ad_cooldown.h"

#include "engine/text/format.h"
#include "engine/ui/graphics/text.h"
#include "foundation/record/time_model.h"
#include "progression/save/local_dummy_server.h"

namespace crystalhold {

bool AdCooldown::Show(Text* text) const {
    const TimeSpan left = Remaining();
    const bool cooling = left > TimeSpan();
    if (text != nullptr) text->SetText(cooling ? Format("{0:00}:{1:00}", left.minutes(), left.seconds()) : "");
    return cooling;
}

void AdCooldown::Watch(std::function<void()> grant) const {
    if (Remaining() > TimeSpan()) return;

    const auto payOut = [cooldown = *this, grant = std::move(grant)] {
        // A second ad can be started in the moment between the end of the first and its reward.
        if (cooldown.Remaining() > TimeSpan()) return;
        grant();
        cooldown.Restart();
    };
    AdManager::Instance()->ShowRewardedAd(payOut, reason);
}

TimeSpan AdCooldown::Remaining() const {
    // A use in the future means that the clock was set back. It then costs one wait, not all the time in between.
    if (UserPlayModel::main().*lastAt > TimeModel::GetTime()) Restart();
    return (UserPlayModel::main().*lastAt).AddSeconds(seconds) - TimeModel::GetTime();
}

void AdCooldown::Restart() const {
    const DateTime now = TimeModel::GetTime();
    UserPlayModel::main().*lastAt = now;
    if (UserPlayModel* server = LocalDummyServer::data()) server->*lastAt = now;
}

}  // namespace crystalhold
