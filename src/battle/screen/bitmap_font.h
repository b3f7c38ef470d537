#pragma once

#include <functional>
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

    /// Starts over from where the object stands. `fontType` must last while the number shows.
    void ChangeNum(std::string_view text, const FontType& fontType, Vec2 attackerPos);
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
};

}  // namespace crystalhold
