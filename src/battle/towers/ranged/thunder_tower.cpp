/*
 * An attack starts a routine that waits out the charge, builds a chain from the first target and
 * hits each link in full. The number of links and the upgrades are settled when the attack starts,
 * but the damage and the chain only when the lightning strikes. GiveDamage then decides for each
 * monster whether it is shocked or stunned.
 */
#include "battle/towers/ranged/thunder_tower.h"

#include <algorithm>

#include "battle/effects/thunder_effect.h"
#include "battle/model/battle_upgrade.h"
#include "battle/units/monster_unit.h"
#include "battle/units/unit_search.h"
#include "battle/units/utils.h"
#include "engine/core/wait.h"
#include "engine/physics/collider.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/helpers/random_util.h"

namespace crystalhold {

using enum UpgradeCustomAbility;

namespace {

constexpr int baseLinks = 3;
constexpr float chargeSeconds = 0.3f;
constexpr float shockSeconds = 5;

}  // namespace

void ThunderTower::RefreshRange() {
    const float bonusRange = upgrades().Value(Thunder_RangeUp) + bufList.GetRangeAdder();
    circleCollider->SetRadius((data().detect_range + bonusRange) * Utils::distancePerUnit);
}

void ThunderTower::Attack(UnitBase& target) {
    turretRenderer->StartAttackMotion();
    AimAt(target);
    AudioManager::Play(AudioManager::Electric_Attack);

    const HeldUpgrades held = upgrades();
    StartRoutine(Strike(&target, SaturatingAdd(baseLinks, SaturateToInt(held.Value(Thunder_TargetUp))),
                        {.electricUp = held.Find(Thunder_Electric),
                         .electricUpUp = held.Find(Thunder_ElectricUp),
                         .electricStunUp = held.Find(Thunder_ElectricStun)}));
}

// The parameters are taken by value because the routine outlives the call that starts it, and
// references could dangle after the wait.
Task<> ThunderTower::Strike(Handle<UnitBase> first, int maxLinks, ThunderTowerUpgrade upgrade) {
    co_await Delay(chargeSeconds);
    // The first target may be gone after the charge. The strike then ends without damage, effect
    // or sound.
    if (first == nullptr) co_return;

    const std::vector<UnitBase*> chain = FindChain(*first, maxLinks);
    if (auto* lightning = effects().CreateEffect<ThunderEffect>("ThunderEffect", {})) lightning->Init(chain);
    for (UnitBase* monster : chain) GiveDamage(this, *monster, directDamage(), dotDamage(), upgrade);
    AudioManager::Play(AudioManager::Electric_Hit);
}

std::vector<UnitBase*> ThunderTower::FindChain(UnitBase& first, int maxLinks) const {
    // Unlike the other ranges of the table, this one is in world units. It bounds each leap, and the whole chain's
    // distance from the tower.
    const float range = data().splash_range;

    // The first target joins without a range check, so the chain has at least one link whatever
    // maxLinks says.
    std::vector<UnitBase*> chain{&first};
    const auto canJoin = [&](const UnitBase* unit) {
        return DistanceTo(*unit) < range && std::ranges::count(chain, unit) == 0;
    };
    while (std::ssize(chain) < maxLinks) {
        const auto candidates = Utils::GetMonsterListInCircle(chain.back()->GetPosition(), range);
        // Candidates lie around the last link, but the one nearest to the tower wins. Of two that
        // stand 2 and 5 from the tower, the first is chosen even if the other is closer to the
        // last link.
        UnitBase* next = NearestUnit(candidates, GetPosition(), canJoin);
        if (next == nullptr) break;
        chain.push_back(next);
    }
    return chain;
}

void ThunderTower::GiveDamage(Tower* tower, UnitBase& monster, float directDamage, float dotDamage,
                              const ThunderTowerUpgrade& upgrade) {
    monster.TakeDamage(directDamage, tower);
    if (upgrade.electricUp == nullptr || monster.isDead) return;
    // At a probability of 0.3, a draw of 0.29 shocks and a draw of 0.3 does not.
    if (RandomUtil::GetNextRandomValue() >= upgrade.electricUp->prob()) return;

    // The stun needs a shock from before this hit, so it is tested before the new one is added. In
    // the other order, each shock could stun at once.
    if (upgrade.electricStunUp != nullptr && monster.bufList.HasBuf(UnitBufType::Electric)) {
        monster.AddBuf(UnitBufType::Stun, upgrade.electricStunUp->value(), 0);
    }
    monster.AddBuf(UnitBufType::Electric, shockSeconds,
                   upgrade.electricUp->value() * (1 + ValueOf(upgrade.electricUpUp)) * dotDamage);
}

}  // namespace crystalhold
