/*
 * Opens the two legal pages in answer to the popup's links, and makes the popup reachable through
 * Instance.
 */
#include "lobby/options/option_ui.h"

#include "engine/core/live.h"
#include "engine/platform/application.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/startup/settings.h"

namespace crystalhold {
namespace {

constexpr const char* termsOfService = "/en/terms-of-service";
constexpr const char* privacyPolicy = "/en/privacy-policy";

void OpenPage(const char* path) {
    AudioManager::Play(AudioManager::Clcik2);
    // The address is joined as it stands: the paths bring the slash between the two.
    Application::OpenUrl(Settings::current().siteUrl + path);
}

}  // namespace

OptionUI* OptionUI::Instance() {
    return Live<OptionUI>::Get();
}

void OptionUI::OnCickTermsOfService() {
    OpenPage(termsOfService);
}

void OptionUI::OnCickPrivacyPolicy() {
    OpenPage(privacyPolicy);
}

void OptionUI::Awake() {
    // The override replaces the base's Awake, so that must be called here.
    VolumePopup::Awake();
    Live<OptionUI>::Set(*this);
}

}  // namespace crystalhold
