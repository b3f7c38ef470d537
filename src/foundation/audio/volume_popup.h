#pragma once

#include "engine/core/component.h"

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
};

}  // namespace crystalhold
