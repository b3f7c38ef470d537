/*
 * Attack only starts the animation; the damage event then leads to OnDamageEvent, which reloads
 * and strikes the nearest targets. Each struck unit gets the bleed and the drag, if those upgrades
 * are held, before the direct hit.
 */
#include "battle/towers/melee/hook_tower.h"

#include <algorithm>
#include <ranges>

#include "battle/units/utils.h"
#include "foundation/audio/audio_manager.h"

namespace crystalhold {

using enum UpgradeCustomAbility;

namespace {

constexpr int baseVictims = 4;
constexpr float woundedFraction = 0.4f;
constexpr float dragSeconds = 0.1f;

}  // namespace

void HookTower::Initialize(StageManager& stageMgr, const BattleTowerModel& battleTowerModel, Vec2i pos) {
    TowerFlipable::Initialize(stageMgr, battleTowerModel, pos);
    turretRenderer->SetEventCallback(damageEvent, [this] { OnDamageEvent(); });
}

void HookTower::RefreshRange() {
    SetReach(data().detect_range * Utils::distancePerUnit);
}

void HookTower::Attack(UnitBase&) {
    turretRenderer->StartAttackMotion();
    AudioManager::Play(AudioManager::Hook_Attack);
}

void HookTower::OnDamageEvent() {
    // The targets may have left since the animation began. The event then passes without a strike
    // and without the reload below.
    if (targetter->currentTarget() == nullptr) return;
    Reload();

    std::vector<UnitBase*> targets = targetter->list();
    // Distances are compared in whole tenths, so 1.21 and 1.24 count as equally near, and the sort
    // leaves their order open.
    const auto tenthsAway = [this](const UnitBase* unit) { return SaturateToInt(DistanceTo(*unit) * 10); };
    std::ranges::sort(targets, {}, tenthsAway);

    const int victims = SaturatingAdd(baseVictims, SaturateToInt(upgrades().Value(Hook_TargetUp)));
    // A negative count is not allowed in take, hence the floor of 0. An upgrade of 2 gives 6
    // victims, and a shorter list is struck whole.
    for (UnitBase* unit : targets | std::views::take(std::max(0, victims))) Strike(*unit);
}

void HookTower::Strike(UnitBase& unit) {
    const HeldUpgrades held = upgrades();
    if (held.Has(Hook_Bleed)) {
        unit.AddBuf(UnitBufType::Bleed, held.Duration(Hook_Bleed),
                    held.Value(Hook_Bleed) * held.Factor(Hook_BleedUp) * dotDamage());
    }
    if (held.Has(Hook_Pull)) DragToWall(unit);
    Hit(unit, directDamage());
}

void HookTower::DragToWall(UnitBase& unit) const {
    const bool isWounded = unit.hpFraction() <= woundedFraction;
    const float tiles = upgrades().Value(Hook_Pull) + (isWounded ? upgrades().Value(Hook_PullUp) : 0);
    // A tower that faces left has its wall on the right, so it drags towards +x.
    const Vec2 toWall{direction() == SpriteDirection::Left ? 1 : -1, 0};
    unit.SetKnockback(toWall * (tiles / dragSeconds * Utils::distancePerUnit), dragSeconds);
}

}  // namespace crystalhold
