/*
 * Puts the rectangle back at x 0 each frame, measures it afresh and shifts it by what sticks out,
 * so shifts never add up.
 */
#include "lobby/widgets/keep_inside.h"

#include <algorithm>

namespace crystalhold {

void KeepInside::LateUpdate() {
    RectTransform& rect = rectTransform();
    rect.SetAnchoredPosition({0, rect.anchoredPosition().y});
    rect.RebuildLayout();

    const Rect own = rect.screenRect();
    const Rect room = _bounds.screenRect();
    // At most one term counts while the rectangle fits: from -20 to 80 in a room from 0 to 100,
    // the shift is 20 + 0.
    const float shift = std::max(room.min.x - own.min.x, 0.0f) + std::min(room.max.x - own.max.x, 0.0f);
    transform().SetPosition(transform().position() + Vec2{shift, 0});
}

}  // namespace crystalhold
