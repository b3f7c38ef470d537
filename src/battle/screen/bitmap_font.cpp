/*
 * Animates one floating number made of digit sprites. `ChangeNum` restarts the clock, plans the
 * motion, stores the text and reserves drawing orders; `LayOutIfChanged` later turns that text
 * into sprites. `Update` steps the motion that the font names until `_t` has passed 1, and then
 * hands the number back through `Push`.
 */
#include "battle/screen/bitmap_font.h"

#include <algorithm>
#include <ranges>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/math/scalar.h"
#include "engine/render/world/sprite_renderer.h"
#include "foundation/helpers/helper.h"

namespace crystalhold {
namespace {

// The speed of `_t`: at 1.5 a second it runs from 0 to 1 in 1 / 1.5 = 0.67 seconds.
constexpr float livesPerSecond = 1.5f;

/// Shared by all numbers, so that a later digit draws over an earlier one.
class DigitOrder {
public:
    /// The first of `count` orders in a row.
    int Take(int count) { return std::exchange(_order, (_order + count) % cycle); }

    // Orders wrap here, so they stay from 0 to 999: taking 10 at 995 returns 995 and leaves 5 for
    // the next number.
    static constexpr int cycle = 1000;

private:
    int _order = 0;
};

float Between(float min, float max) {
    return Random::shared().Range(min, max);
}

/// The control point of an arc whose top lies `lean` of the way along.
Vec2 ArcOver(Vec2 start, Vec2 end, float lean) {
    // One unit above the straight line: from (0, 0) to (1, 0) with a lean of 0.3 this gives (0.3,
    // 1).
    return start + (end - start) * lean + Vec2{0, 1};
}

}  // namespace

void BitmapFont::Awake() {
    for (SpriteRenderer* digit : textSrs) digit->SetEnabled(false);
}

void BitmapFont::ChangeNum(std::string_view text, const FontType& fontType, Vec2 attackerPos) {
    _fontType = &fontType;
    _t = 0;
    // Needs `_fontType` set and the object already in its place, since the motion is planned from
    // there.
    BeginMotion(attackerPos);
    _text.assign(text);
    // The digits take their drawing orders now, so that a layout left out changes none of the others'.
    const auto digits = std::ranges::count_if(text, [](char c) { return c >= '0' && c <= '9'; });
    // Spaces take no order, and neither do digits beyond the sprites there are.
    _firstOrder = RunScoped<DigitOrder>().Take(static_cast<int>(std::min<std::size_t>(digits, textSrs.size())));
    _isLaidOut = false;
    SetAlpha(fontType.animation == FontAnimation::SlowUp ? 0 : 1);
    SetScale(1);
}

void BitmapFont::LayOutIfChanged() {
    // The flag is set before the work, so a layout that throws is not tried again until the next
    // `ChangeNum`.
    if (std::exchange(_isLaidOut, true)) return;
    LayOut(_text);
}

void BitmapFont::Push() {
    // An inactive number has been handed back already.
    if (object().activeSelf() && onPush) onPush(*this);
}

// Works from the right, with `x` as the left edge reached so far. Three digits with an advance of
// 0.5 get their centres at -0.25, -0.75 and -1.25, which leaves `x` at -1.5; the parent then moves
// 0.75 to the right to centre them.
void BitmapFont::LayOut(std::string_view text) {
    std::size_t used = 0;
    float x = 0;
    float halfAdvance = 0;
    for (const char character : text | std::views::reverse) {
        if (used == textSrs.size()) break;
        // A space is half as wide as the digit to its right; at the end of the text it has no
        // width.
        if (character == ' ') x -= halfAdvance;
        if (character < '0' || character > '9') continue;

        SpriteRenderer& digit = *textSrs[used++];
        digit.sprite = _fontType->resources.at(character - FontType::firstCharacter);
        // `used` is already one ahead, hence the -1. The remainder lets a number run across the
        // wrap: from 995, the sixth digit gets 0.
        digit.sortingOrder = _fontType->plusOrder + (_firstOrder + static_cast<int>(used) - 1) % DigitOrder::cycle;
        halfAdvance = _fontType->spacing * digit.sprite->size().x / artUnitsPerWorldUnit / 2;
        digit.transform().SetLocalPosition({x - halfAdvance, 0});
        x -= 2 * halfAdvance;
    }
    // Only the digits that change: a burst of hits lays out a hundred numbers in one step, mostly of one length.
    for (std::size_t i = 0; i < textSrs.size(); ++i) {
        if (textSrs[i]->enabled() != (i < used)) textSrs[i]->SetEnabled(i < used);
    }
    transformAlignment->SetLocalPosition({-x / 2, 0});
}

void BitmapFont::BeginMotion(Vec2 attackerPos) {
    _start = transform().position();
    switch (_fontType->animation) {
        case FontAnimation::Parabola: {
            // A number straight above or below the attacker goes left.
            const float away = _start.x > attackerPos.x ? 1 : -1;
            _end = _start + Vec2{away * Between(0.4f, 0.6f), Between(0.2f, 0.3f)};
            _curve = ArcOver(_start, _end, Between(0.3f, 0.4f));
            break;
        }
        case FontAnimation::Impact: _end = _start + Vec2{0, Between(0.3f, 0.4f)}; break;
        case FontAnimation::SlowUp: _end = _start + Vec2{0, 1.5f}; break;
        case FontAnimation::BounceAway: {
            // Here `attackerPos` is taken as a direction, and a zero one sends the number 0.4
            // downwards.
            const Vec2 direction = Normalized(attackerPos);
            _end = _start + (direction == Vec2{} ? Vec2{0, -0.4f} : direction * Between(0.7f, 1));
            _curve = ArcOver(_start, _end, Between(0.15f, 0.2f));
            break;
        }
        case FontAnimation::ImpactCharge:
            // This curve runs through scales instead of places.
            _start = _end = Vec2(_fontType->size * _scale);
            _curve = _start + Between(0.3f, 0.5f);
            break;
        case FontAnimation::RandomPop: {
            const float leftwards = Between(-1, 1);
            _end = _start - Vec2{leftwards, 0};
            _curve = ArcOver(_start, _end, (1 - leftwards) * Between(0.3f, 0.5f));
            break;
        }
    }
}

void BitmapFont::Update() {
    // A fade compounds from frame to frame, so it would go on while the time stands still.
    if (_fontType == nullptr || Time::deltaTime() <= 0) return;

    // `_t` advances after the step, so a new number is first shown at 0.
    if (_t <= 1) {
        StepMotion();
    } else {
        Push();
    }
    _t += Time::deltaTime() * livesPerSecond;
}

void BitmapFont::StepMotion() {
    switch (_fontType->animation) {
        case FontAnimation::Parabola: StepParabola(); break;
        case FontAnimation::Impact: StepImpact(); break;
        case FontAnimation::SlowUp: StepSlowUp(); break;
        case FontAnimation::ImpactCharge:
            // The scale runs through its whole curve in the first half of the life, then holds
            // until the fade.
            if (_t <= 0.5f) transform().SetLocalScale(CurveAt(2 * _t));
            FadeFrom(0.8f);
            break;
        case FontAnimation::BounceAway:
        case FontAnimation::RandomPop:
            transform().SetPosition(CurveAt(_t));
            FadeFrom(0.8f);
            break;
    }
}

void BitmapFont::StepParabola() {
    constexpr float hopEnd = 0.15f;
    constexpr float sinkSpeed = 0.1f;
    // The hop takes the first 0.15 of the life. After it the number sinks from wherever the last
    // hop step left it.
    transform().SetPosition(_t < hopEnd ? CurveAt(_t / hopEnd)
                                        : transform().position() - Vec2{0, Time::deltaTime() * sinkSpeed});
    FadeFrom(0.425f);
}

void BitmapFont::StepImpact() {
    // Squared for a slow start: at half the life the number has gone a quarter of the way.
    transform().SetPosition(_start + (_end - _start) * (_t * _t));
    if (_t < 0.1f) {
        // Shrinks from 1.5 to 0.9; at 0.05 the scale is 1.2.
        SetScale(1.5f - 0.6f * _t / 0.1f);
    } else if (_t < 0.2f) {
        SetScale(0.9f + 0.15f * (_t - 0.1f) / 0.1f);
    } else if (_t < 0.4f) {
        SetScale(1.05f - 0.05f * (_t - 0.1f) / 0.1f);
    } else if (_t >= 0.7f) {
        SetAlpha(Clamp01(1 - (_t - 0.7f) / 0.3f));
    }
}

void BitmapFont::StepSlowUp() {
    constexpr float fadeLength = 0.2f;
    transform().SetPosition(_start + (_end - _start) * _t);
    // Fades in and out alike: the alpha is 0.5 both at 0.1 and at 0.9.
    SetAlpha(Clamp01(std::min(_t, 1 - _t) / fadeLength));
}

Vec2 BitmapFont::CurveAt(float progress) const {
    return Helper::CalculateBezierPoint(progress, _start, _curve, _end);
}

void BitmapFont::FadeFrom(float t) {
    if (_t < t) return;
    const float progress = (_t - t) / (1 - t);
    // Takes its share off the alpha of the frame before. With `t` at 0.8 and `_t` at 0.9, progress
    // is 0.5, and a quarter goes.
    SetAlpha(Lerp(_alpha, 0.0f, progress * progress));
}

void BitmapFont::SetAlpha(float alpha) {
    _alpha = alpha;
    for (SpriteRenderer* digit : textSrs) digit->color = {1, 1, 1, alpha};
}

void BitmapFont::SetScale(float scale) {
    _scale = scale;
    transform().SetLocalScale(_fontType->size * scale);
}

}  // namespace crystalhold
