#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/screen/font_type.h"
#include "engine/core/component.h"

namespace crystalhold {

class SpriteRenderer;

/// One floating number. It moves and fades for two thirds of a second of game time, and then hands itself back.
class BitmapFont final : public Component {
public:
    std::function<void(BitmapFont&)> onPush;

    /// The parent of the digits, which is moved to centre them.
    Transform* transformAlignment = nullptr;

    /// From the units upwards. A longer number loses its leading digits.
    std::vector<SpriteRenderer*> textSrs;

    /// Starts over from where the object stands. `fontType` must last while the number shows. The digits follow at
    /// `LayOutIfChanged`: when a burst of hits goes round the ring of numbers within one frame, only the last text of
    /// each is laid out.
    void ChangeNum(std::string_view text, const FontType& fontType, Vec2 attackerPos);
    void LayOutIfChanged();
    bool isLaidOut() const { return _isLaidOut; }
    void Push();

private:
    void Awake() override;
    void Update() override;

    void LayOut(std::string_view text);
    void BeginMotion(Vec2 attackerPos);
    void StepMotion();
    void StepParabola();
    void StepImpact();
    void StepSlowUp();

    Vec2 CurveAt(float progress) const;
    void FadeFrom(float t);
    void SetAlpha(float alpha);
    void SetScale(float scale);

    const FontType* _fontType = nullptr;
    Vec2 _start;
    Vec2 _end;
    Vec2 _curve;
    float _t = 0;  ///< From 0 to 1 over the number's life.
    float _scale = 1;
    float _alpha = 1;
    std::string _text;
    int _firstOrder = 0;  ///< The drawing order of the units digit, less the font's own.
    bool _isLaidOut = true;
};

}  // namespace crystalhold
