/*
 * Draws one chest in its three states and reports a click with the index given to Init.
 */
#include "lobby/stages/wave_bonus_slot.h"

#include "engine/ui/graphics/image.h"

namespace crystalhold {

void WaveBonusSlot::Init(int index, WaveBonusState state) {
    _index = index;
    closedImg->object().SetActive(state != WaveBonusState::Gained);
    closedImg->color = state == WaveBonusState::Closed ? Color{0.5f, 0.5f, 0.5f} : colors::white;
    openedImg->SetActive(state == WaveBonusState::Gained);
    readyObj->SetActive(state == WaveBonusState::Clear);
}

void WaveBonusSlot::OnClick() const {
    // The handler is copied because the call may set a new one on this slot.
    if (const auto handler = _onClick) handler(_index);
}

}  // namespace crystalhold
