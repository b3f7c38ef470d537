/*
 * Turns the seconds left into a gauge's fill or a digit's sprite.
 */
#include "battle/units/display/revival_ui.h"

#include <algorithm>

#include "battle/units/display/filled_sprite.h"
#include "engine/render/world/sprite_renderer.h"

namespace crystalhold {

void RevivalUI_gauge::SetTimer(float current, float max) {
    // With 2 of 8 seconds left the fill is 0.75, so the gauge grows as the wait runs out.
    gaugeImg->fillAmount = Clamp01((max - current) / max);
}

void RevivalUI_number::SetTimer(float current, float) {
    if (timerSprites.empty()) return;
    // Rounds up, so 2.3 seconds show 3. The clamp keeps 1 on show at zero, and the highest digit
    // for longer waits.
    const int digit = std::clamp(SaturateToInt(std::ceil(current)), 1, static_cast<int>(timerSprites.size()));
    timerRenderer->sprite = timerSprites[digit - 1];
}

}  // namespace crystalhold
