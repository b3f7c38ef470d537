/*
 * Draws a chain lightning from pooled marks and bolts. `ThunderEffect` makes a mark for each
 * target and joins it to the one before, keeps all of them as its children, and releases them with
 * itself when its time is up. Positions flow one way: marks copy them from the units, and bolts
 * copy them from the marks.
 */
#include "battle/effects/thunder_effect.h"

#include "battle/effects/effect_manager.h"
#include "battle/stage/stage_manager.h"
#include "battle/units/unit_base.h"
#include "engine/core/time.h"
#include "engine/render/world/sprite_renderer.h"

namespace crystalhold {

void ThunderTargetEffect::Init(UnitBase& target) {
    _target = &target;
    // From this event on the mark has no target, so `Follow` leaves it at its last position.
    _disappearance = target.OnDisappear.Subscribe([this](UnitBase&) { Forget(); });
    // The mark must be in place at once, since the bolt made right after it reads its position.
    Follow();
}

void ThunderTargetEffect::Release() {
    // A mark in the pool must not keep a unit or a subscription from its last use.
    Forget();
    SpriteEffect::Release();
}

void ThunderTargetEffect::Update() {
    Follow();
    SpriteEffect::Update();
}

void ThunderTargetEffect::Follow() {
    if (_target != nullptr) transform().SetLocalPosition(_target->GetPosition());
}

void ThunderTargetEffect::Forget() {
    _target = nullptr;
    _disappearance.Reset();
}

void ThunderLinkEffect::Init(ThunderTargetEffect& a, ThunderTargetEffect& b) {
    _thunder1 = &a;
    _thunder2 = &b;
    if (const Sprite* sprite = spriteRenderer->sprite) _spriteWidth = sprite->size().x / artUnitsPerWorldUnit;
    Place();
}

void ThunderLinkEffect::Update() {
    Place();
    SpriteEffect::Update();
}

void ThunderLinkEffect::Place() {
    // If a mark is gone, the bolt keeps its last place and length.
    if (_thunder1 == nullptr || _thunder2 == nullptr) return;
    const Vec2 a = _thunder1->transform().localPosition();
    const Vec2 b = _thunder2->transform().localPosition();
    transform().SetLocalPosition((a + b) * 0.5f);
    transform().SetLocalRotation(AngleOf(a - b));
    // Marks at (0, 0) and (4, 0) with a sprite 2 wide put the bolt at (2, 0) with an x scale of 2.
    transform().SetLocalScale({glm::length(a - b) / _spriteWidth, 1});
}

template <class T>
T* ThunderEffect::AddPart(std::string_view effectName) {
    T* part = stageMgr().effectMgr->CreateEffect<T>(effectName, {});
    if (part == nullptr) return nullptr;
    part->object().SetParent(&object());
    _parts.emplace_back(part);
    return part;
}

void ThunderEffect::Init(std::span<UnitBase* const> targets) {
    _elapsedTime = 0;
    ThunderTargetEffect* previous = nullptr;
    for (UnitBase* target : targets) {
        auto* mark = AddPart<ThunderTargetEffect>("ThunderTargetEffect");
        // A mark that cannot be made is left out and `previous` stays: if the second of three
        // fails, the bolt runs from the first to the third.
        if (mark == nullptr) continue;
        mark->Init(*target);
        if (previous != nullptr) {
            if (auto* link = AddPart<ThunderLinkEffect>("ThunderLinkEffect")) link->Init(*previous, *mark);
        }
        previous = mark;
    }
}

void ThunderEffect::Release() {
    // Emptying the list first leaves no old parts for the next use of this object.
    for (EffectBase* part : std::exchange(_parts, {})) {
        // A part that released itself may by now serve another lightning.
        if (part != nullptr && part->object().parent() == &object()) part->Release();
    }
    EffectBase::Release();
}

void ThunderEffect::Update() {
    _elapsedTime += Time::deltaTime();
    if (_elapsedTime >= duration) Release();
}

}  // namespace crystalhold
