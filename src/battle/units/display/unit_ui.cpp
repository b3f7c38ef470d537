/*
 * Sets the length of the hit-point bars, and for the hero swaps between the bar and the revival
 * countdown.
 */
#include "battle/units/display/unit_ui.h"

#include <algorithm>

#include "battle/units/display/filled_sprite.h"
#include "battle/units/display/revival_ui.h"
#include "engine/core/game_object.h"
#include "engine/render/world/sprite_renderer.h"

namespace crystalhold {

void UnitUI::SetHpFill(float v) {
    if (hpBar != nullptr) hpBar->fillAmount = v;
    if (hpBarRenderer == nullptr || !hpBarRenderer->size) return;
    const float length = std::clamp(width * v, minWidth, width);
    hpBarRenderer->size->x = length;
    // The shift makes up for a sprite that shrinks around its centre: with width 1 and v 0.5 the
    // length is 0.5 and x is -0.25, so the left end stays at -0.5.
    hpBarRenderer->transform().SetLocalPosition({(length - width) / 2, 0});
}

void CharacterUnitUI::ShowHp(float fraction) {
    hpRoot->SetActive(true);
    hpBar->fillAmount = fraction;
    revivalUI->object().SetActive(false);
}

void CharacterUnitUI::ShowRevival(float secondsLeft, float fullSeconds) {
    hpRoot->SetActive(false);
    revivalUI->object().SetActive(true);
    revivalUI->SetTimer(secondsLeft, fullSeconds);
}

}  // namespace crystalhold
