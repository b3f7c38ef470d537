/*
 * Drives the body and the weapon on two animators that share one speed. An attack holds the weapon
 * until its end callback, and motion changes in the meantime reach the body alone, except death,
 * which takes over both. The end callback then puts both back to idle at normal speed.
 */
#include "battle/units/display/character_renderer.h"

#include "battle/animation/sprite_animator.h"
#include "engine/core/game_object.h"
#include "foundation/assets/asset_loader.h"

namespace crystalhold {

bool CharacterRenderer::SetWeapon(std::string_view resource) {
    SpriteAnimator* skin = AssetLoader::LoadWeaponSkin<SpriteAnimator>(std::string(resource));
    if (skin == nullptr) return false;
    weapon->object().Destroy();
    weapon = skin;
    weapon->object().SetParent(&object());
    return true;
}

void CharacterRenderer::SetEventCallback(std::string_view eventName, AnimCallback callback) {
    weapon->SetEventCallback(eventName, std::move(callback));
}

void CharacterRenderer::StartAttackMotion(float speed) {
    weapon->SetAnimation(AttackMotion, true);
    weapon->SetEndCallback(AttackMotion, [this] { OnEndAttackAnim(); });
    SetSpeed(speed);
}

void CharacterRenderer::ShowMotion(UnitMotion motion) {
    // Runs before the early return, so None and Attack reset the speed as well. The speed given to
    // StartAttackMotion therefore lasts only if that call comes after the change of motion.
    SetSpeed(1);
    if (motion == UnitMotion::None || motion == UnitMotion::Attack) return;

    const char* clip = motion == UnitMotion::Die ? DieMotion : motion == UnitMotion::Move ? MoveMotion : IdleMotion;
    character->SetAnimation(clip);
    if (motion == UnitMotion::Die || weapon->currentAnimName() != AttackMotion) weapon->SetAnimation(clip);
}

void CharacterRenderer::OnEndAttackAnim() {
    SetSpeed(1);
    weapon->SetAnimation(IdleMotion, true);

    // The body too, or it would walk on the spot when the stick is let go before the next step.
    character->SetAnimation(IdleMotion);
    // Set by hand, because the clips above were changed without going through ShowMotion.
    _currentMotion = UnitMotion::Idle;
}

void CharacterRenderer::SetSpeed(float speed) {
    character->SetSpeed(speed);
    weapon->SetSpeed(speed);
}

}  // namespace crystalhold
