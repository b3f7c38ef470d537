/*
 * Sets up the hero's two shots by giving each a flight and a hit callback. The arrow ends with its
 * first hit, whereas the wave flies on until its range is used up and remembers whom it has hurt.
 * Both hold the hero by handle and do no damage once it is null.
 */
#include "battle/projectiles/hero_projectiles.h"

#include "battle/projectiles/flights.h"
#include "battle/units/hero/character_unit.h"
#include "battle/units/unit_search.h"
#include "battle/units/utils.h"
#include "foundation/assets/asset_loader.h"

namespace crystalhold {

void WeaponTargetProjectile::Initialize(CharacterUnit& character, UnitBase& target, float damage, float speed) {
    const auto hit = [this, shooter = Handle(&character), damage](UnitBase& unit) {
        if (shooter != nullptr) shooter->Strike(unit, damage);
        Release();
    };
    AddProjComponent<ProjTargetMoveComponent>().Initialize(&target, speed, hit, [this] { Release(); });
}

// The direction is taken from the shot's own position, so the shot has to be placed before this
// call.
void Weapon4Projectile::Initialize(CharacterUnit& character, const UnitBase& target, float damage, float speed,
                                   float range, float width) {
    _character = &character;
    _damage = damage;
    // The shot is pooled, so units listed in an earlier launch would otherwise be spared.
    _damagedList.clear();
    boxCollider->SetSize({boxCollider->size().x, width * Utils::distancePerUnit});
    AddProjComponent<ProjStraightMoveComponent>().Initialize(
        Faction::Player, target.GetPosition() - transform().position(), speed, range,
        [this](UnitBase& unit) { Hit(unit); }, [this] { Release(); });
}

void Weapon4Projectile::Hit(UnitBase& unit) {
    if (_character == nullptr || Holds(_damagedList, &unit)) return;
    _damagedList.emplace_back(&unit);
    const bool hasOwnEffect = AssetLoader::Version() == AssetVersion::Version3;
    _character->Strike(unit, _damage, hasOwnEffect ? "Weapon4HitEffect" : EffectManager::hitEffect);
}

}  // namespace crystalhold
