/*
 * Plays each motion as a clip on a single animator. An attack ends by itself: its end callback
 * goes back to the moving clip and records that motion, with no call from outside.
 */
#include "battle/units/display/monster_renderer.h"

#include "battle/animation/sprite_animator.h"
#include "engine/render/world/sprite_renderer.h"

namespace crystalhold {

void MonsterRenderer::SetEndDieAnimEvent(AnimCallback callback) {
    animator->SetEndCallback(DieMotion, std::move(callback));
}

void MonsterRenderer::SetShadow(bool shown) {
    if (shadow != nullptr) shadow->SetEnabled(shown);
}

void MonsterRenderer::ShowMotion(UnitMotion motion) {
    switch (motion) {
        // Leaves the present clip running.
        case UnitMotion::None: break;
        case UnitMotion::Idle:
        case UnitMotion::Move: animator->SetAnimation(MoveMotion); break;
        case UnitMotion::Attack:
            animator->SetAnimation(AttackMotion, true);
            // Tied to the attack clip by name, so the callback for the end of dying is registered
            // separately.
            animator->SetEndCallback(AttackMotion, [this] { OnEndAttackAnim(); });
            break;
        case UnitMotion::Die: animator->SetAnimation(DieMotion); break;
    }
}

void MonsterRenderer::OnEndAttackAnim() {
    animator->SetAnimation(MoveMotion, true);
    // Kept in step with the clip, which was changed here without ShowMotion.
    _currentMotion = UnitMotion::Move;
}

}  // namespace crystalhold
