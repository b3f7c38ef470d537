/*
 * Keeps the current motion, passes each change on to ShowMotion, and turns the unit by the sign of
 * its x scale.
 */
#include "battle/units/display/unit_renderer.h"

namespace crystalhold {

void UnitRenderer::SetMotion(UnitMotion motion, bool reset) {
    // Clearing to None makes a repeated motion count as a change, so ShowMotion runs for it again.
    if (reset && motion != UnitMotion::None) _currentMotion = UnitMotion::None;
    if (std::exchange(_currentMotion, motion) != motion) ShowMotion(motion);
}

void UnitRenderer::SetDirection(SpriteDirection direction) {
    transform().SetLocalScale({direction == SpriteDirection::Left ? 1 : -1, 1});
}

void UnitRenderer::FaceAlong(float x) {
    if (x != 0) SetDirection(x < 0 ? SpriteDirection::Left : SpriteDirection::Right);
}

}  // namespace crystalhold
