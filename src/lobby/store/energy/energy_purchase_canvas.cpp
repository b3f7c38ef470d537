/*
 * Drives the popup that gives energy for an ad or for diamonds. Awake registers the popup, and
 * Instance finds it again for code that holds no pointer to it, such as the ad's reward. The
 * cool-down itself lives in the player record, and Update merely shows it.
 */
#include "lobby/store/energy/energy_purchase_canvas.h"

#include "engine/core/live.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/links/lobby_reactions.h"
#include "foundation/record/reward.h"
#include "lobby/store/ad_cooldown.h"
#include "progression/controllers/user_play_controller.h"
#include "progression/pipeline/messages.h"
#include "progression/services/user_play_service.h"

namespace crystalhold {
namespace {

constexpr AdCooldown energyAd{&UserPlayModel::energyAdLastAt, UserPlayModel::energyAdCooldown,
                              WatchAdsType::energe_charge};

}  // namespace

EnergyPurchaseCanvas* EnergyPurchaseCanvas::Instance() {
    return Live<EnergyPurchaseCanvas>::Get();
}

void EnergyPurchaseCanvas::Open() {
    Show();
}

void EnergyPurchaseCanvas::Close() {
    Hide();
}

void EnergyPurchaseCanvas::OnClickAdWatch() {
    energyAd.Watch([] {
        AudioManager::Play(AudioManager::Clcik2);
        const Reward reward(PropertyType::Energy, energyPerAd);
        UserPlayModel::GainReward(reward);
        LobbyReactions::instance().DropReward(reward);
        // The popup is looked up only now, since the scene may have gone while the ad ran; the
        // energy is granted either way.
        if (EnergyPurchaseCanvas* popup = Instance()) popup->Close();
    });
}

void EnergyPurchaseCanvas::OnClickDiaPurchase() {
    if (UserPlayModel::main().dia >= UserPlayService::energyPrice) {
        UserPlayController::BuyStamina(PropertyType::Dia);
        Close();
    } else {
        ShowMessage("outgame_not_enough_dia");
    }
    AudioManager::Play(AudioManager::Clcik2);
}

void EnergyPurchaseCanvas::Awake() {
    Live<EnergyPurchaseCanvas>::Set(*this);
}

void EnergyPurchaseCanvas::Update() {
    // One call does both jobs: it writes the time left and answers whether the cover is needed.
    adEnergyPurchased->SetActive(energyAd.Show(adEnergyText));
}

}  // namespace crystalhold
