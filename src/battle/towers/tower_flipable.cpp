/*
 * Turns a tower by the sign of its x scale, and lengthens its box while one edge stays at the
 * tower.
 */
#include "battle/towers/tower_flipable.h"

#include "engine/physics/collider.h"

namespace crystalhold {

void TowerFlipable::SetDirection(SpriteDirection direction) {
    if (direction != SpriteDirection::Right && direction != SpriteDirection::Left) return;
    _direction = direction;
    transform().SetLocalScale({direction == SpriteDirection::Left ? 1 : -1, 1});
}

void TowerFlipable::SetReach(float reach) const {
    boxCollider->SetSize({reach, boxCollider->size().y});
    // A reach of 4 centres the box at -2, so it spans -4 to 0.
    boxCollider->SetOffset({-reach / 2, boxCollider->offset().y});
}

}  // namespace crystalhold
