/*
 * Switches a tower between its idle and its attacking look by activating one set of objects and
 * deactivating the other. Initialize has to come first, since it decides whether the heads take
 * part; until then they are neither shown, hidden nor turned. The second renderer puts its spare
 * sequence away before it hands each call on to the first.
 */
#include "battle/towers/renderers/tower_renderer.h"

#include "battle/towers/renderers/direction8_renderer.h"
#include "engine/core/game_object.h"

namespace crystalhold {

namespace {

void SetShown(const Component* part, bool shown) {
    if (part != nullptr) part->object().SetActive(shown);
}

}  // namespace

void TowerRenderer::Initialize() {
    // One head without the other counts as none.
    _headExists = headIdle != nullptr && headAttack != nullptr;
    Show(false);
    if (!_headExists) return;
    headIdle->Initialize();
    headAttack->Initialize();
}

void TowerRenderer::SetDirectionByVector(Vec2 v) {
    if (!_headExists) return;
    // Both turn, the hidden one too, so the direction still holds when Show swaps them.
    headIdle->SetDirectionByVector(v);
    headAttack->SetDirectionByVector(v);
}

void TowerRenderer::SetEventCallback(std::string_view eventName, AnimCallback callback) const {
    if (attack != nullptr) attack->SetEventCallback(eventName, std::move(callback));
}

void TowerRenderer::Show(bool attacking) const {
    SetShown(idle, !attacking);
    SetShown(attack, attacking);
    if (!_headExists) return;
    SetShown(headIdle, !attacking);
    SetShown(headAttack, attacking);
}

void TowerRendererV2::Initialize() {
    HideSpare();
    TowerRenderer::Initialize();
}

void TowerRendererV2::StartAttackMotion() {
    HideSpare();
    TowerRenderer::StartAttackMotion();
}

void TowerRendererV2::IdleMotion() {
    HideSpare();
    TowerRenderer::IdleMotion();
}

void TowerRendererV2::HideSpare() const {
    SetShown(attack2, false);
}

}  // namespace crystalhold
