#pragma once

#include <optional>

#include "engine/core/component.h"
#include "foundation/toasts/message_manager.h"

namespace crystalhold {

class Canvas;
class Slider;
class Text;

/// What the lobby's and the battle's options have in common: a popup with a slider for each volume.
class VolumePopup : public Component {
public:
    Canvas* canvas = nullptr;
    Text* bgmSoundText = nullptr;
    Slider* bgmSoundSlider = nullptr;
    Text* effectSoundText = nullptr;
    Slider* effectSoundSlider = nullptr;

    void Open();
    void Close();

    /// Shows the stored volumes.
    void Init();

    void EffectSoundValueChanged(float value);
    void BGMSoundValueChanged(float value);

protected:
    /// Takes the canvas from the popup's own object.
    void Awake() override;
    void Start() override;

private:
    /// The toasts would hide its first row; those that come meanwhile, such as a save's reminder, wait for it to close.
    std::optional<MessageManager::Hold> _toastHold;
};

}  // namespace crystalhold
