/*
 * Draws towers for diamonds and raises their levels for gold and cards. A draw first picks a
 * rarity, then decides between a new and an owned tower, and `Win` turns the result into a new
 * tower or extra cards. Both level operations share `RaiseLevel`, which counts the affordable
 * steps before it changes anything. The last three operations grant towers, cards or levels
 * without a price.
 */
#include "progression/services/tower_service.h"

#include <algorithm>
#include <limits>

#include "engine/math/scalar.h"
#include "foundation/helpers/random_util.h"
#include "foundation/tables/static_data_manager.h"
#include "progression/pipeline/messages.h"

namespace crystalhold {
namespace {

constexpr int normalRarity = 0;
constexpr int rareRarity = 1;
constexpr int legendaryRarity = 2;

// A player who has towers gets a try for a new one in 5% of the draws.
constexpr float leastNewTowerChance = 0.05f;

constexpr int debugCards = 100;
constexpr int debugLevel = 9;
constexpr int randomGrantKinds = 11;

using TowerRows = std::vector<const TowerStaticData*>;

float Setting(EtcDataName name) {
    return StaticDataManager::instance().GetEtcValue(name);
}

TowerRows OwnedRows(const UserPlayModel& user, int rarity) {
    TowerRows rows;
    for (const auto& tower : user.towerList) {
        const TowerStaticData* row = tower->data();
        // An owned tower without a table row is left out, as its rarity is unknown.
        if (row != nullptr && row->rarity == rarity) rows.push_back(row);
    }
    return rows;
}

TowerRows UnownedRows(const UserPlayModel& user, int rarity) {
    TowerRows rows;
    for (const TowerStaticData& row : StaticDataManager::instance().GetTowerDataList()) {
        if (row.rarity == rarity && !user.GetTowerById(row.keyIndex)) rows.push_back(&row);
    }
    return rows;
}

int DrawRarity() {
    const float legendary = Setting(EtcDataName::prob_tower_legendary);
    const float drawn = RandomUtil::GetNextRandomValue();
    // One random number serves both tests, so the rare range starts where the legendary one ends.
    // With chances of 0.1 for legendary and 0.3 for rare, below 0.1 is legendary, from there to
    // 0.4 is rare, and the rest is normal.
    if (drawn < legendary) return legendaryRarity;
    return drawn < Setting(EtcDataName::prob_tower_rare) + legendary ? rareRarity : normalRarity;
}

/// Certain for a player without towers, and the least chance for everyone else.
float NewTowerChance(const UserPlayModel& user) {
    return user.towerList.empty() ? 1 : leastNewTowerChance;
}

/// A draw for a new tower looks at ever higher rarities and ends at the owned legendaries; one for an owned tower looks
/// at ever lower ones. Null when that finds nothing.
const TowerStaticData* DrawTower(const UserPlayModel& user) {
    int rarity = DrawRarity();
    TowerRows candidates;
    if (RandomUtil::GetNextRandomValue() < NewTowerChance(user)) {
        // The loop stops at the first rarity that has candidates. `rarity` has moved one further
        // by then and no longer tells theirs.
        for (; candidates.empty() && rarity <= legendaryRarity; ++rarity) candidates = UnownedRows(user, rarity);
        if (candidates.empty()) candidates = OwnedRows(user, legendaryRarity);
    } else {
        // A legendary draw for a player who owns just normal towers looks at 2, then 1, and finds
        // its candidates at 0.
        for (; candidates.empty() && rarity >= normalRarity; --rarity) candidates = OwnedRows(user, rarity);
    }
    return RandomUtil::SelectOne(candidates);
}

int DrawCardCount() {
    const int most = SaturateToInt(Setting(EtcDataName::max_tower_card));
    // The added one makes the largest card count itself a possible result.
    return RandomUtil::Range(SaturateToInt(Setting(EtcDataName::min_tower_card)), SaturatingAdd(most, 1));
}

/// Gives the player `fresh`, or cards if that tower is owned already.
void Win(UserPlayModel& user, const TowerModel& fresh, TowerService::GachaResponse& res) {
    int amount = 1;
    // `res` must be a success that holds an update. For an owned tower just the id of `fresh`
    // matters, and the tower keeps its own level.
    auto tower = user.GetTowerById(fresh.towerId);
    if (tower) {
        amount = DrawCardCount();
        tower->cardCount = SaturatingAdd(tower->cardCount, amount);
    } else {
        tower = user.towerList.emplace_back(std::make_shared<TowerModel>(fresh));
    }
    res.updated->Report(*tower);
    // The answer gets a copy of the tower as it is now, so a later draw of the same tower in this
    // summon does not change this entry. The amount is 1 for a new tower and the number of cards
    // for an owned one.
    res.gainedTowers.emplace_back(std::make_shared<TowerModel>(*tower), amount);
}

}  // namespace

TowerService::GachaResponse TowerService::GachaTower(UserPlayModel& user, int num) {
    GachaResponse res{PayForSummons(user, num)};
    if (!res.state) return res;

    for (int draw = 0; draw < num; ++draw) {
        if (const TowerStaticData* row = DrawTower(user)) Win(user, {.towerId = row->keyIndex}, res);
    }
    return res;
}

ResponseBase TowerService::LevelUpTower(UserPlayModel& user, int towerId) {
    const auto tower = user.GetTowerById(towerId);
    if (!tower) return ResponseBase::Failure();

    const TowerGradeStaticData* step = StaticDataManager::instance().GetTowerGradeData(tower->rarity(), tower->level);
    // This just tells the player about the shortage. `RaiseLevel` makes the same test again and
    // returns the failure.
    if (step != nullptr && user.gold < step->cost) ShowMessage(NotEnoughGold);
    return RaiseLevel(user, *tower, 1);
}

ResponseBase TowerService::LevelUpMaxTower(UserPlayModel& user, int towerId) {
    const auto tower = user.GetTowerById(towerId);
    // The largest int stands for no limit, so the grade table, the gold or the cards end the
    // climb.
    return tower ? RaiseLevel(user, *tower, std::numeric_limits<int>::max()) : ResponseBase::Failure();
}

ResponseBase TowerService::RaiseLevel(UserPlayModel& user, TowerModel& tower, int mostLevels) {
    int levels = 0;
    // The sums are kept in 64 bits, so adding the next step's cost cannot overflow before it is
    // compared.
    std::int64_t gold = 0;
    std::int64_t cards = 0;
    for (; levels < mostLevels; ++levels) {
        const auto* step =
            StaticDataManager::instance().GetTowerGradeData(tower.rarity(), SaturatingAdd(tower.level, levels));
        // A step counts if the gold and the cards both cover it on top of the steps before. With
        // 100 gold, 10 cards and steps of 30 gold and 2 cards, 50 and 4, then 40 and 4, two levels
        // are bought for 80 gold and 6 cards. The third would bring the gold to 120.
        if (step == nullptr || gold + step->cost > user.gold || cards + step->requireCard > tower.cardCount) break;
        gold += step->cost;
        cards += step->requireCard;
    }
    if (levels == 0) return ResponseBase::Failure();

    tower.level = SaturatingAdd(tower.level, levels);
    // The loop kept both sums within what the player has, so neither the cards nor the gold fall
    // below zero.
    tower.cardCount = SaturateToInt(tower.cardCount - cards);
    ResponseUpdateData updated;
    SpendGold(user, SaturateToInt(gold), updated);
    updated.Report(tower);
    return ResponseBase::Success(std::move(updated));
}

ResponseBase TowerService::OpenAllTower(UserPlayModel& user) {
    ResponseUpdateData updated;
    for (int towerId = 0; towerId < towerKinds; ++towerId) {
        auto tower = user.GetTowerById(towerId);
        // A missing tower is added first and then gets the same 100 cards as an owned one.
        if (!tower) tower = user.towerList.emplace_back(std::make_shared<TowerModel>(TowerModel{.towerId = towerId}));
        tower->cardCount = SaturatingAdd(tower->cardCount, debugCards);
        updated.Report(*tower);
    }
    return ResponseBase::Success(std::move(updated));
}

ResponseBase TowerService::UpgradeAllTowers(UserPlayModel& user) {
    ResponseUpdateData updated;
    for (const auto& tower : user.towerList) {
        // Levels are raised but not lowered: 3 becomes 9, and 12 stays 12.
        tower->level = std::max(tower->level, debugLevel);
        updated.Report(*tower);
    }
    return ResponseBase::Success(std::move(updated));
}

TowerService::GachaResponse TowerService::AddRandomTower(UserPlayModel& user) {
    // Starts from a success with an empty update, since `Win` writes its report into it.
    GachaResponse res{ResponseBase::Success({})};
    Win(user, {.towerId = RandomUtil::Range(0, randomGrantKinds), .level = 0}, res);
    return res;
}

}  // namespace crystalhold
