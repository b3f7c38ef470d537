/*
 * An attack crushes each unit in the targetter's list, pulling those that this tower has not
 * marked yet. Pull leaves a mark that HasPulled finds on later attacks, and a marked unit takes
 * more damage instead of being pulled again.
 */
#include "battle/towers/melee/gravity_tower.h"

#include <algorithm>

#include "battle/units/utils.h"
#include "engine/physics/collider.h"
#include "engine/render/world/sprite_renderer.h"
#include "foundation/audio/audio_manager.h"

namespace crystalhold {

using enum UpgradeCustomAbility;

namespace {

constexpr float pullSeconds = 0.2f;
constexpr float coreRadius = Utils::distancePerUnit;

}  // namespace

void GravityTower::RefreshRange() {
    // Only the width grows with the upgrade. Collider and picture get the same size, so the field
    // that is seen is the field that triggers.
    const Vec2 field{data().splash_range + upgrades().Value(Gravity_RangeUp), data().detect_range};
    boxCollider->SetSize(field * Utils::distancePerUnit);
    fieldRenderer->size = field * Utils::distancePerUnit;
}

void GravityTower::Attack(UnitBase&) {
    turretRenderer->StartAttackMotion();
    for (UnitBase* unit : targetter->list()) Crush(*unit);
    AudioManager::Play(AudioManager::Gravity_Attack);
}

void GravityTower::Crush(UnitBase& unit) {
    const HeldUpgrades held = upgrades();
    float damage = directDamage();
    // Asked before Pull sets the mark, or the first hit would already earn the repeat factor. With
    // factors of 1.5 and 2, a marked unit in the core takes 30 from a damage of 10.
    if (HasPulled(unit)) {
        damage *= held.Factor(Gravity_DupDmgUp);
    } else {
        Pull(unit);
    }
    if (held.Has(Gravity_Slow)) {
        unit.AddBuf(UnitBufType::Slow, UnitBufDupCategory::GravityTower, held.Duration(Gravity_Slow),
                    held.Value(Gravity_Slow));
    }
    if (DistanceTo(unit) <= coreRadius) damage *= held.Factor(Gravity_CenterDmgUp);
    Hit(unit, damage);
}

bool GravityTower::HasPulled(const UnitBase& unit) const {
    // The mark carries the tower's id, so another gravity tower can still pull the same unit once.
    const auto isOwn = [this](const UnitBuf_gravityImmune& mark) { return mark.towerInstanceId == instanceId(); };
    return unit.GetSpecialBuf<UnitBuf_gravityImmune>(isOwn) != nullptr;
}

void GravityTower::Pull(UnitBase& unit) const {
    const float strength = std::min(DistanceTo(unit), upgrades().Factor(Gravity_PullUp));
    unit.SetKnockback(Normalized(GetPosition() - unit.GetPosition()) * strength * Utils::distancePerUnit, pullSeconds);
    unit.AddSpecialBuf(std::make_unique<UnitBuf_gravityImmune>(instanceId()));
}

}  // namespace crystalhold
