/*
 * Switches a popup's canvas on and off, and keeps a toast hold for as long as it is shown.
 */
#include "lobby/widgets/popup_ui.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "foundation/audio/audio_manager.h"
#include "lobby/widgets/tap_shield.h"

namespace crystalhold {

void PopupUI::Show() {
    object().Get<Canvas>()->SetEnabled(true);
    // A repeated Show keeps the hold it already has.
    if (!_toastHold) _toastHold.emplace();
    TapShield::CoverPointer();
}

void PopupUI::Hide() {
    object().Get<Canvas>()->SetEnabled(false);
    _toastHold.reset();
    TapShield::CoverPointer();
    AudioManager::Play(AudioManager::Clcik2);
}

}  // namespace crystalhold
