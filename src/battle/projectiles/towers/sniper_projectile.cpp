/*
 * Flies straight towards where the target stood at launch and does not follow it. Each monster
 * touched goes through Pierce, and the shot is released by its pierce count or at the end of its
 * range.
 */
#include "battle/projectiles/towers/sniper_projectile.h"

#include "battle/effects/effect_manager.h"
#include "battle/units/utils.h"

namespace crystalhold {

using enum UpgradeCustomAbility;

void SniperProjectile::Initialize(Tower& tower, const UnitBase& target, float damage, float speed, float maxRange,
                                  int peneMax, bool bleedPene) {
    Arm(tower, damage);
    _peneMax = peneMax;
    _peneCount = 0;
    _bleedPene = bleedPene;
    AddProjComponent<ProjStraightMoveComponent>().Initialize(
        Faction::Player, target.GetPosition() - transform().position(), speed, maxRange * Utils::distancePerUnit,
        [this](UnitBase& unit) { Pierce(unit); }, [this] { Release(); });
}

void SniperProjectile::Pierce(UnitBase& unit) {
    // With `_bleedPene` and a `_peneMax` of 2, hits on a plain, a bleeding and a plain monster
    // count 1, 1, 2, so the third ends the shot.
    if (!_bleedPene || !unit.bufList.HasBuf(UnitBufType::Bleed)) ++_peneCount;

    const bool isHeadShot = upgrades().Roll(Sniper_HeadShot, Sniper_HeadShotUp);
    unit.TakeDamage(isHeadShot ? _damage * upgrades().Factor(Sniper_HeadShot) : _damage, _tower);
    effects().CreateHitEffect(unit);
    if (_peneCount >= _peneMax) Release();
}

}  // namespace crystalhold
