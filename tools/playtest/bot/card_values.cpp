#include "playtest/bot/card_values.h"

#include <algorithm>

#include "battle/model/battle_player.h"
#include "battle/stage/character_manager.h"
#include "battle/stage/stage_manager.h"
#include "battle/stage/tower_manager.h"
#include "battle/towers/tower.h"
#include "battle/units/hero/character_unit.h"
#include "battle/units/nexus_unit.h"
#include "playtest/bot/tower_role.h"

namespace crystalhold {
namespace {

/// How much stronger a special upgrade is taken to make its towers.
constexpr float customGain = 0.3f;

/// Each tower on the map leaves the next one a place that is this much worse.
constexpr float crowding = 0.03f;

/// The first tower of a kind also brings that kind's upgrades into the draw, so the whole deck comes first.
constexpr float firstOfKindValue = 200;

/// Of an upgrade that only helps to survive.
constexpr float safetyValue = 5;

/// 0 for a tower that is not in the deck.
float UpgradedPower(const BattlePlayer& player, int towerId) {
    const std::shared_ptr<TowerModel> tower = player.GetTowerModel(towerId);
    if (tower == nullptr) return 0;
    return PowerOf(*tower) * (1 + player.GetTowerAttackBonusRate(towerId)) *
           (1 + player.GetTowerAttackSpeedBonusRate(towerId));
}

float ValueOfNewTower(const StageManager& stage, int towerId) {
    // One of its kind is still waiting, so there is no room for it.
    if (stage.player().inventory.TowerExists(towerId)) return 0;
    const auto placed = static_cast<float>(stage.towerMgr->towerList().size());
    return UpgradedPower(stage.player(), towerId) / (1 + crowding * placed);
}

/// The share by which a card strengthens its towers. Cards of one kind add up, so each gains less than the last.
float GainOf(const BattlePlayer& player, const BattleUpgrade& card) {
    const int towerId = card.data->towerId;
    switch (card.data->ability) {
        case UpgradeAbilityType::Attack: return card.value() / (1 + player.GetTowerAttackBonusRate(towerId));
        case UpgradeAbilityType::AttackSpeed: return card.value() / (1 + player.GetTowerAttackSpeedBonusRate(towerId));
        default: return customGain;
    }
}

float ValueOfTowerCard(const StageManager& stage, const BattleUpgrade& card) {
    const int towerId = card.data->towerId;
    const auto isOfKind = [towerId](const Tower* tower) { return tower->data().keyIndex == towerId; };
    const auto placed = static_cast<float>(std::ranges::count_if(stage.towerMgr->towerList(), isOfKind));
    if (card.data->ability == UpgradeAbilityType::AddTower) {
        const bool isFirst = placed == 0 && !stage.player().inventory.TowerExists(towerId);
        return ValueOfNewTower(stage, towerId) + (isFirst ? firstOfKindValue : 0);
    }

    return UpgradedPower(stage.player(), towerId) * placed * GainOf(stage.player(), card);
}

}  // namespace

float ValueOfCard(const StageManager& stage, const BattleUpgrade& card) {
    if (card.data->upgradeType == UpgradeType::Tower) return ValueOfTowerCard(stage, card);

    const CharacterUnit& hero = *stage.characterMgr->character();
    const NexusUnit& nexus = *stage.characterMgr->nexus();
    switch (card.data->ability) {
        case UpgradeAbilityType::CharcterAttack:
        case UpgradeAbilityType::CharcterAttackSpped:
            return static_cast<float>(hero.attack()) * hero.attackSpeed() * card.value();
        case UpgradeAbilityType::NexusHp:
        case UpgradeAbilityType::NexusHpRegen:
            return safetyValue * static_cast<float>(nexus.maxHp) / static_cast<float>(std::max(nexus.hp, 1));
        default: return safetyValue;
    }
}

float ValueOfRandomTower(const StageManager& stage) {
    const auto& deck = stage.player().towers;
    float sum = 0;
    for (const auto& tower : deck) sum += ValueOfNewTower(stage, tower->towerId);
    return sum / static_cast<float>(deck.size());
}

}  // namespace crystalhold
