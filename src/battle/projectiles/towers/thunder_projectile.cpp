/*
 * Chains one shot through several monsters. AimAt lists a target and sends the ball at it; Hit
 * deals the damage through the launcher's callback, then either aims at the monster FindNextTarget
 * returns or releases the ball. The same movement component serves every leap.
 */
#include "battle/projectiles/towers/thunder_projectile.h"

#include "battle/effects/effect_manager.h"
#include "battle/units/monster_unit.h"
#include "battle/units/unit_search.h"
#include "battle/units/utils.h"
#include "foundation/audio/audio_manager.h"

namespace crystalhold {

void ThunderProjectile::Initialize(Tower& tower, UnitBase& target, float directDamage, float dotDamage, float speed,
                                   int maxTarget, float splashRange, const ThunderTowerUpgrade& upgrade,
                                   GiveDamage onGiveDamage) {
    Arm(tower, directDamage);
    _dotDamage = dotDamage;
    _speed = speed;
    _maxTarget = maxTarget;
    _splashRange = splashRange;
    _upgrade = upgrade;
    _giveDamage = std::move(onGiveDamage);
    // A list left from an earlier flight would use up leaps and rule out its monsters.
    _damagedList.clear();
    _projComp = &AddProjComponent<ProjTargetMoveComponent>();
    AimAt(target);
}

void ThunderProjectile::AimAt(UnitBase& target) {
    // Listed when aimed at, not when hit, so in Hit the list already includes the monster just
    // struck.
    _damagedList.emplace_back(&target);
    _projComp->Initialize(&target, _speed, [this](UnitBase& unit) { Hit(unit); }, [this] { Release(); });
}

void ThunderProjectile::Hit(UnitBase& unit) {
    _giveDamage(_tower, unit, _damage, _dotDamage, _upgrade);
    effects().CreateHitEffect(unit);
    AudioManager::Play(AudioManager::Electric_Hit);

    // With a `_maxTarget` of 3 the list holds 1, 2 and 3 monsters at successive hits; the third
    // fails the test and ends the chain.
    UnitBase* next = std::ssize(_damagedList) < _maxTarget ? FindNextTarget() : nullptr;
    if (next == nullptr) return Release();
    AimAt(*next);

    // A monster that it already touches would never enter.
    auto* collider = object().Get<Collider>();
    collider->SetEnabled(false);
    collider->SetEnabled(true);
}

UnitBase* ThunderProjectile::FindNextTarget() const {
    const Vec2 here = transform().position();
    const float range = _splashRange * Utils::distancePerUnit;
    return NearestUnit(Utils::GetMonsterListInCircle(here, range), here, [&](const UnitBase* unit) {
        return glm::distance(here, unit->GetPosition()) < range && !Holds(_damagedList, unit);
    });
}

}  // namespace crystalhold
