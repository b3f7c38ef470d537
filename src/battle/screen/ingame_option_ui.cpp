#include "battle/screen/ingame_option_ui.h"

#include "battle/stage/stage_manager.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/startup/game_manager.h"

namespace crystalhold {

void IngameOptionUI::Open() {
    VolumePopup::Open();
    Time::SetTimeScale(0);
}

void IngameOptionUI::Close() {
    VolumePopup::Close();
    const StageManager* stage = StageManager::instance();
    if (stage == nullptr) {
        Time::SetTimeScale(1);
    } else if (!stage->isPaused()) {
        Time::SetTimeScale(stage->ingameTimeScale());
    }
}

void IngameOptionUI::OnCickBackToRobby() {
    AudioManager::Play(AudioManager::Clcik2);
    Close();
    if (StageManager* stage = StageManager::instance()) {
        stage->FailStage();
    } else {
        GameManager::LoadMainScene({}, {});
    }
}

void IngameOptionUI::LateUpdate() {
    // The release that opens the popup also ends a build preview, and the stage then starts the time.
    if (canvas->enabled()) Time::SetTimeScale(0);
}

}  // namespace crystalhold
