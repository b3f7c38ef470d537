/*
 * Start either activates the app at once, when the library is already initialized, or begins the
 * initialization and leaves the activation to OnInitComplete.
 */
#include "foundation/services/social/social_manager.h"

#include "engine/core/live.h"
#include "engine/core/log.h"
#include "foundation/services/outside_services.h"

namespace crystalhold {

SocialManager* SocialManager::Instance() {
    return Live<SocialManager>::Get();
}

void SocialManager::Awake() {
    Live<SocialManager>::ClaimForRun(*this);
}

void SocialManager::Start() {
    SocialService& service = *OutsideServices::current().social;
    if (service.isInitialized()) {
        service.ActivateApp();
        return;
    }
    Log::Info("Initializing the social network");
    service.Init(&OnInitComplete, [](bool /*shown*/) {});
}

void SocialManager::OnInitComplete() {
    SocialService& service = *OutsideServices::current().social;
    // The callback carries no result and comes after a failure too, so the flag decides.
    if (service.isInitialized()) {
        service.ActivateApp();
    } else {
        Log::Info("Failed to initialize the social network");
    }
}

}  // namespace crystalhold
