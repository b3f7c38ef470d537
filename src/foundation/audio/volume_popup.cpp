/*
 * Shows and hides the volume popup and carries slider changes to the percentages and the stored
 * volumes. Awake finds the canvas that Open and Close switch, and Start binds the sliders. Each
 * change is stored as it happens, so Close has nothing to save.
 */
#include "foundation/audio/volume_popup.h"

#include "engine/text/format.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "foundation/audio/audio_manager.h"

namespace crystalhold {
namespace {

// Shows a fraction as a whole percentage: 0.5 reads as 50 percent.
void ShowPercent(Text& text, float volume) {
    text.SetText(Format("{0:P0}", volume));
}

}  // namespace

void VolumePopup::Open() {
    canvas->SetEnabled(true);
    // Opening an open popup keeps the hold it already has.
    if (!_toastHold) _toastHold.emplace();
    Init();
}

void VolumePopup::Close() {
    canvas->SetEnabled(false);
    _toastHold.reset();
    AudioManager::Play(AudioManager::Clcik2);
}

void VolumePopup::Init() {
    bgmSoundSlider->SetValue(AudioManager::bgmVolume());
    ShowPercent(*bgmSoundText, AudioManager::bgmVolume());
    effectSoundSlider->SetValue(AudioManager::effectVolume());
    ShowPercent(*effectSoundText, AudioManager::effectVolume());
}

void VolumePopup::EffectSoundValueChanged(float value) {
    ShowPercent(*effectSoundText, value);
    AudioManager::SetEffectVolume(value);
}

void VolumePopup::BGMSoundValueChanged(float value) {
    ShowPercent(*bgmSoundText, value);
    AudioManager::SetBgmVolume(value);
}

void VolumePopup::Awake() {
    canvas = object().Get<Canvas>();
}

void VolumePopup::Start() {
    effectSoundSlider->onValueChanged.Bind([this](float value) { EffectSoundValueChanged(value); });
    bgmSoundSlider->onValueChanged.Bind([this](float value) { BGMSoundValueChanged(value); });
}

}  // namespace crystalhold
