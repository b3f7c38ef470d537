#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/control.h"

namespace crystalhold {

class AudioSource;
class Image;
class Text;

/// A touch button that shrinks while pressed and bounces on release, and can repeat its click while it is held.
class KVButton : public Control {
public:
    float downSize = 0.95f;
    float upSize = 1.05f;
    std::vector<Image*> images;
    std::vector<Text*> texts;
    Event<> onClick;
    AudioSource* clickAudio = nullptr;  ///< Optional; played on the press.
    bool isRepeatInvokeOnDown = false;

    bool isDown() const { return _isDown; }

    /// These change the first text, and the last also the first image.
    void SetText(std::string text) const;
    void SetTextColor(Color color) const;
    void SetBackgroundAlpha(float alpha) const;

private:
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override { EndPress(upSize); }
    void OnPointerClick(const Pointer&) override { onClick.Raise(); }
    void OnDisable() override;

    void EndPress(float size);
    Task<> ScaleTo(float size);
    Task<> Repeat();

    Vec2 _downPosition;
    bool _isDown = false;
};

}  // namespace crystalhold
