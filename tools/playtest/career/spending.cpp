/*
 * Turns what the player has earned into strength between two battles, one request at a time.
 * Rewards and cards are collected first, then the deck and equipment are chosen, and gold goes
 * last into levels and talents. The steps share no state but the player's record, which is read
 * anew because each request may change it.
 */
#include "playtest/career/spending.h"

#include <algorithm>
#include <functional>

#include "foundation/record/equip_utils.h"
#include "foundation/record/talent_util.h"
#include "foundation/record/user_play_model.h"
#include "foundation/tables/static_data_manager.h"
#include "lobby/stages/wave_bonus.h"
#include "playtest/career/loadout.h"
#include "playtest/career/requests.h"
#include "progression/controllers/equip_controller.h"
#include "progression/controllers/stage_controller.h"
#include "progression/controllers/talent_controller.h"
#include "progression/controllers/tower_controller.h"
#include "progression/controllers/user_play_controller.h"
#include "progression/services/local_service_base.h"

namespace crystalhold {
namespace {

/// One summon in this many is of equipment, and the others of towers.
constexpr int summonsPerItem = 3;

/// A tower's level is worth waiting for while it costs less than this many talents.
constexpr int talentsPerTowerLevel = 2;

const UserPlayModel& User() {
    return UserPlayModel::main();
}

void OpenChests(Simulation& simulation) {
    const int newest = User().stageProgress;
    for (int stageId = 0; stageId <= newest; ++stageId) {
        const StageStaticData* stage = StaticDataManager::instance().GetStageData(stageId);
        if (stage == nullptr) continue;
        const std::vector<int> chests = stage->GetRewardList();
        for (int index = 0; index < std::ssize(chests); ++index) {
            // All chests of a stage before the newest count as reached. In the newest, the chest
            // at index 1 needs twice `wavesPerChest` waves.
            const bool reached = stageId < newest || User().waveProgress >= WaveBonus::wavesPerChest * (index + 1);
            if (!reached || std::ranges::count(User().gainedStageRewards, chests[index]) > 0) continue;
            Complete(simulation, StageController::GainStageWaveReward(stageId, index));
        }
    }
}

/// Of the towers in the deck, and of those not owned yet.
void BuyCards(Simulation& simulation) {
    Complete(simulation, UserPlayController::UpdateDailyStore());
    for (int index = 0; index < std::ssize(User().dailyStoreItems); ++index) {
        const DailyItemModel offer = User().dailyStoreItems[index];
        // Read again for each offer, as the purchase before may have emptied the purse. Any cost
        // type but gold is taken to mean `dia`.
        const int purse = offer.costType == PropertyType::Gold ? User().gold : User().dia;
        if (offer.purchased || offer.type != PropertyType::Tower || offer.cost > purse) continue;
        if (User().GetTowerById(offer.index) && !User().character.IsEqiuppedTower(offer.index)) continue;
        UserPlayController::BuyDailyItem(index);
        // This purchase is not awaited through `Complete`; the controllers' shared flag tells when
        // it is over, and the next offer has to wait for that.
        simulation.RunUntil([] { return !ControllerBase::IsProcessing(); });
    }
}

void Summon(Simulation& simulation) {
    const int summons = User().dia / LocalServiceBase::summonPrice;
    // The added one brings the first item at the second summon instead of the third: 2 summons
    // give 1 item, and 5 give 2 items and 3 towers.
    const int items = (summons + 1) / summonsPerItem;
    if (items > 0) Complete(simulation, EquipController::GachaEquip(items));
    if (summons > items) Complete(simulation, TowerController::GachaTower(summons - items));
}

struct Improvement {
    int gold = 0;
    int rank = 0;  ///< The lowest is bought first.
    std::function<Task<>()> buy;
};

/// Those that lack nothing but, perhaps, gold.
std::vector<Improvement> Improvements() {
    const StaticDataManager& tables = StaticDataManager::instance();
    const UserPlayModel& user = User();
    std::vector<Improvement> all;
    for (const int towerId : user.character.towers) {
        const auto tower = user.GetTowerById(towerId);
        if (tower == nullptr) continue;
        const TowerGradeStaticData* step = tables.GetTowerGradeData(tower->rarity(), tower->level);
        if (step == nullptr || step->requireCard > tower->cardCount) continue;
        // Halving the cost moves tower levels forward: one for 300 gold has rank 150 and goes
        // before a talent for 200.
        all.push_back(
            {step->cost, step->cost / talentsPerTowerLevel, std::bind_front(TowerController::LevelUpTower, towerId)});
    }
    for (const auto& item : {user.character.GetWeapon(), user.character.GetBody()}) {
        // An empty place gets -1 and is skipped by the same test as a negative cost. That test
        // must come first, as the scroll cost dereferences the item.
        const int gold = item != nullptr ? EquipUtils::GetCostGold(*item) : -1;
        if (gold < 0 || EquipUtils::GetCostScroll(*item) > user.scroll) continue;
        all.push_back({gold, gold, std::bind_front(EquipController::LevelUpEquip, item->instanceId)});
    }
    for (const TalentStaticData& talent : tables.GetTalentDataList()) {
        if (!TalentUtil::CanOpenTalent(user, talent.keyIndex)) continue;
        if (talent.isMain() && talent.cost > user.talentCoin) continue;
        // Main talents are paid for in `talentCoin`, so they need no gold and take the lowest
        // rank.
        const int gold = talent.isMain() ? 0 : talent.cost;
        all.push_back({gold, gold, std::bind_front(TalentController::OpenTalent, talent.keyIndex)});
    }
    return all;
}

void SpendGold(Simulation& simulation) {
    // The list is built anew after each purchase, because that may change costs, cards, scrolls
    // and which talents are open.
    for (auto all = Improvements(); !all.empty(); all = Improvements()) {
        const Improvement& next = *std::ranges::min_element(all, {}, &Improvement::rank);
        // Stops instead of taking something cheaper, so gold is saved for the best choice. With
        // 500 gold, a tower level for 600 (rank 300) holds back a talent for 400.
        if (next.gold > User().gold) return;
        Complete(simulation, next.buy());
    }
}

}  // namespace

void SpendEarnings(Simulation& simulation) {
    OpenChests(simulation);
    BuyCards(simulation);
    Summon(simulation);
    // The cards must be in before this, since they count towards a tower's promise. Gold must wait
    // until after both choices, since only towers in the deck and worn items are levelled.
    ChooseDeck(simulation);
    ChooseEquipment(simulation);
    SpendGold(simulation);
}

}  // namespace crystalhold
