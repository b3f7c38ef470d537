/*
 * Picks towers and equipment by comparing one number, the promise, which values a thing at the
 * level it could soon have rather than the one it has. The deck takes the towers with the highest
 * promise. Equipment is merged until nothing more can be, and only then is the best item of each
 * type put on, since merging changes what there is to choose from.
 */
#include "playtest/career/loadout.h"

#include <algorithm>
#include <optional>

#include "foundation/record/user_play_model.h"
#include "foundation/tables/static_data_manager.h"
#include "playtest/bot/tower_role.h"
#include "playtest/career/requests.h"
#include "progression/controllers/character_controller.h"
#include "progression/controllers/equip_controller.h"

namespace crystalhold {
namespace {

/// A newcomer has to be paid for level by level, so it must be clearly better than the tower that it replaces.
constexpr float loyalty = 1.15f;

/// Levels of an item that are cheap enough to count as bought.
constexpr int cheapLevels = 10;

// Works on a copy, so the levels are bought only on paper. If 25 cards are held and the levels
// need 10 and then 20, one level is gained and the 15 cards left end the loop. A deck tower worth
// 100 counts as 115, so a newcomer worth 110 stays out.
float Promise(TowerModel tower) {
    while (tower.maxCount() != TowerModel::topLevelCount && tower.cardCount >= tower.maxCount()) {
        tower.cardCount -= tower.maxCount();
        ++tower.level;
    }
    return PowerOf(tower) * (UserPlayModel::main().character.IsEqiuppedTower(tower.towerId) ? loyalty : 1);
}

// An item at level 3 is judged as if at 10, and one at 14 as it is, so a few cheap levels on an
// old item do not hide a better new one.
float Promise(EquipModel item) {
    item.level = std::max(item.level, cheapLevels);
    return static_cast<float>(item.mainStat()) * (item.type() == EquipType::Weapon ? item.attackspeed() : 1);
}

/// The instance ids of the spare items that take `item` up a grade. Items of a worn kind are kept for their own.
std::optional<std::vector<int>> MaterialsFor(const EquipModel& item) {
    const UserPlayModel& user = UserPlayModel::main();
    const EquipGradeStaticData* recipe = StaticDataManager::instance().GetEquipGradeData(item.grade);
    if (recipe == nullptr || recipe->require1 < 0) return std::nullopt;

    const auto worn = item.type() == EquipType::Weapon ? user.character.GetWeapon() : user.character.GetBody();
    int sameKind = recipe->require1;
    int sameType = recipe->require2;
    std::vector<int> materials;
    for (const auto& spare : user.equipList) {
        if (spare->instanceId == item.instanceId || spare == worn) continue;
        if (spare->type() != item.type() || spare->grade != item.grade) continue;
        // Spares of the same kind fill their own quota first, and further ones may serve as mere
        // same-type material. The quotas must both reach exactly zero, or nothing is merged.
        if (spare->equipId == item.equipId && sameKind > 0) {
            --sameKind;
        } else if (sameType > 0 && (worn == nullptr || spare->equipId != worn->equipId)) {
            --sameType;
        } else {
            continue;
        }
        materials.push_back(spare->instanceId);
    }
    return sameKind == 0 && sameType == 0 ? std::optional(materials) : std::nullopt;
}

/// False when nothing can be merged.
bool MergeOne(Simulation& simulation) {
    // A copy, because the partition reorders it and the record should keep its order.
    auto items = UserPlayModel::main().equipList;
    std::ranges::partition(items, [](const auto& item) {
        return UserPlayModel::main().character.IsEquippedItemByInstanceId(item->instanceId);
    });
    for (const auto& item : items) {
        if (const auto materials = MaterialsFor(*item)) {
            // Only one merge is made for each call, since it changes the list that the materials
            // were chosen from.
            return Complete(simulation, EquipController::MergeEquip(item->instanceId, *materials));
        }
    }
    return false;
}

void WearBest(Simulation& simulation, EquipType type) {
    const UserPlayModel& user = UserPlayModel::main();
    // Items of the other type count as 0 but can still come out on top when nothing scores higher,
    // hence the type check below.
    const auto promise = [type](const auto& item) { return item->type() == type ? Promise(*item) : 0; };
    const auto best = std::ranges::max_element(user.equipList, {}, promise);
    if (best == user.equipList.end() || (*best)->type() != type) return;
    if (user.character.IsEquippedItemByInstanceId((*best)->instanceId)) return;
    Complete(simulation, CharacterController::EquipItem((*best)->instanceId));
}

}  // namespace

void ChooseDeck(Simulation& simulation) {
    const UserPlayModel& user = UserPlayModel::main();
    auto best = user.towerList;
    std::ranges::sort(best, std::greater(), [](const auto& tower) { return Promise(*tower); });
    best.resize(std::min<std::size_t>(best.size(), CharacterModel::deckSize));

    const auto isBest = [&best](int towerId) { return std::ranges::count(best, towerId, &TowerModel::towerId) > 0; };
    for (const auto& tower : best) {
        if (user.character.IsEqiuppedTower(tower->towerId)) continue;
        const std::vector<int>& deck = user.character.towers;
        // The first place held by a tower outside the best is given up. If there is none, the deck
        // holds only chosen towers and lacks this one, so it is shorter than `deckSize` and has
        // room.
        const auto slot = static_cast<int>(std::ranges::find_if_not(deck, isBest) - deck.begin());
        Complete(simulation, slot < std::ssize(deck) ? CharacterController::SwapTower(tower->towerId, slot)
                                                     : CharacterController::EquipTower(tower->towerId));
    }
}

void ChooseEquipment(Simulation& simulation) {
    while (MergeOne(simulation)) {
    }
    for (const EquipType type : {EquipType::Weapon, EquipType::Body}) WearBest(simulation, type);
}

}  // namespace crystalhold
