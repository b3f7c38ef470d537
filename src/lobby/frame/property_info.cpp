/*
 * Writes the player's amounts and the time to the next energy into the currency bar. The amounts
 * are refreshed at the start and by two events, while a repeating task updates the countdown in
 * between. That task is stopped while the talent coins take the energy's place.
 */
#include "lobby/frame/property_info.h"

#include "engine/core/wait.h"
#include "engine/text/format.h"
#include "engine/ui/graphics/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/helpers/event_notification.h"
#include "foundation/links/lobby_reactions.h"
#include "foundation/record/time_model.h"
#include "foundation/record/user_play_model.h"

namespace crystalhold {
namespace {

constexpr float tickSeconds = 0.5f;

}  // namespace

void PropertyInfo::OnChangeProperty() const {
    const UserPlayModel& user = UserPlayModel::main();
    if (staminaText != nullptr) staminaText->SetText(Format("{0}/{1}", user.energy, user.maxEnergy()));
    if (diaText != nullptr) diaText->SetText(ToText(user.dia));
    if (goldText != nullptr) goldText->SetText(ToText(user.gold));
    if (talentText != nullptr) talentText->SetText(ToText(user.talentCoin));
    OnChangeRemainTime();
}

void PropertyInfo::OnChangeRemainTime() const {
    const UserPlayModel& user = UserPlayModel::main();
    // The time left runs from the last recovery. With 90 seconds to go the text reads 01:30, and
    // it is blank when the energy is full or the moment has passed.
    const TimeSpan remaining =
        user.energyLastRecoverAt.AddSeconds(UserPlayModel::energyRevcoverTick) - TimeModel::GetTime();
    const bool refilling = user.energy < user.maxEnergy() && remaining.ticks() > 0;
    staminaTimeText->SetText(refilling ? Format("{0:00}:{1:00}", remaining.minutes(), remaining.seconds()) : "");
}

void PropertyInfo::EnableTalentCoin(bool enable) {
    if (enable) {
        _coUpdateTime.Reset();
    } else {
        // Restarting refreshes the countdown text, which stood still while the energy was hidden.
        StartCountdown();
    }
    energyObj->SetActive(!enable);
    talentObj->SetActive(enable);
}

void PropertyInfo::OnClickAddEnergy() {
    LobbyReactions::instance().OpenEnergyPopup();
    AudioManager::Play(AudioManager::Clcik2);
}

void PropertyInfo::OnEnable() {
    Listen(EventNotification::OnPropertyChanged(), [this] { OnChangeProperty(); });
    Listen(EventNotification::OnUserLoadComplete(), [this] { OnChangeProperty(); });
    StartCountdown();
}

void PropertyInfo::StartCountdown() {
    // Both OnEnable and EnableTalentCoin come here, and the second also on changes between other
    // tabs, so a countdown that already runs is kept.
    if (!_coUpdateTime.isRunning()) _coUpdateTime = CountDown();
}

Task<> PropertyInfo::CountDown() {
    while (true) {
        OnChangeRemainTime();
        co_await RealDelay(tickSeconds);
    }
}

}  // namespace crystalhold
