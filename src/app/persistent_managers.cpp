/*
 * Creates the run's managers under the given root, each on a named child object, and hands the
 * audio manager its clips. The clips come in one list per art version, with the same names in
 * each, so a sound can be looked up by name whichever version is chosen.
 */
#include "app/persistent_managers.h"

#include "engine/text/format.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localisation/localize_data_manager.h"
#include "foundation/screen/screen_manager.h"
#include "foundation/services/ads/ad_manager.h"
#include "foundation/services/analytics/analytics_manager.h"
#include "foundation/services/social/social_manager.h"
#include "foundation/startup/data_manager.h"
#include "foundation/startup/game_manager.h"
#include "foundation/startup/save_recovery_popup_builder.h"
#include "foundation/toasts/save_notice.h"

namespace crystalhold {
namespace {

// The version goes only into the path, as in "Version2/Music/" plus the name, while the clip info
// keeps the bare name.
AudioClipList ClipsOfVersion(int version) {
    const auto find = [version](std::string_view folder, std::string_view name) {
        return AudioClipInfo{std::string(name), AudioClip::Load(Format("Version{0}/{1}/{2}", version, folder, name))};
    };
    AudioClipList list{.bgms = {find("Music", AudioManager::lobbyMusic), find("Music", AudioManager::battleMusic)}};
    for (const std::string_view name : AudioManager::allEffects) list.clips.push_back(find("Sound", name));
    return list;
}

void BuildAudioManager(GameObject& object) {
    auto& audio = object.Add<AudioManager>();
    audio.audioClipsV1 = ClipsOfVersion(1);
    audio.audioClipsV2 = ClipsOfVersion(2);
    audio.audioClipsV3 = ClipsOfVersion(3);
    // The music source sits on the manager's own object, and the manager holds a plain pointer to
    // it. Looping repeats a track until something stops or replaces it.
    audio.bgm = &object.Add<AudioSource>();
    audio.bgm->loop = true;
}

}  // namespace

void BuildPersistentManagers(GameObject& root) {
    root.AddChild("ScreenManager").Add<ScreenManager>();
    BuildAudioManager(root.AddChild("AudioManager"));
    root.AddChild("DataManager").Add<DataManager>();
    root.AddChild("LocalizeDataManager").Add<LocalizeDataManager>();
    root.AddChild("GameManager").Add<GameManager>();
    root.AddChild("AdManager").Add<AdManager>();
    root.AddChild("AnalyticsManager").Add<AnalyticsManager>();
    root.AddChild("SocialManager").Add<SocialManager>();
    root.AddChild("SaveNotice").Add<SaveNotice>();
    BuildSaveRecoveryPopup(root);
}

}  // namespace crystalhold
