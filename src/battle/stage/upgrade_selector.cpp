/*
 * Filters the upgrade table down to the rows open to the player and draws from them at random. A
 * level-up offer builds one Draw, which sorts the open rows into towers, hero and nexus, then
 * picks up to three times; each pick rolls a category, narrows it to a pool by grade, selects a
 * row and strikes out the rows that may not appear beside it. The separate draw for an extra tower
 * skips all this and selects evenly from its own list. Rows are passed around as pointers into the
 * static table, so that table must stay put during a draw.
 */
#include "battle/stage/upgrade_selector.h"

#include <algorithm>
#include <iterator>

#include "battle/model/battle_player.h"
#include "engine/core/log.h"
#include "engine/math/scalar.h"
#include "foundation/helpers/random_util.h"
#include "foundation/tables/static_data_manager.h"

namespace crystalhold {
namespace {

using Rows = std::vector<const UpgradeStaticData*>;

constexpr int choiceCount = 3;
constexpr int unlimited = -1;
constexpr int noPrerequisite = -1;

// Weights, not final chances: WeightOf zeroes an empty list and the callers divide by what
// remains. With no hero rows left, towers come up at 0.8 / 0.9, about 0.89.
constexpr float towerDefaultProb = 0.8f;
constexpr float characterDefaultProb = 0.1f;
constexpr float coreDefaultProb = 0.1f;
constexpr float grade0DefaultProb = 0.6f;
constexpr float grade1DefaultProb = 0.3f;
constexpr float grade2DefaultProb = 0.1f;
constexpr float grade1Or2Prob = 0.4f;

int TimesTaken(const BattlePlayer& player, int upgradeId) {
    const auto isIt = [upgradeId](const BattleUpgrade& gained) { return gained.data->keyIndex == upgradeId; };
    return static_cast<int>(std::ranges::count_if(player.gainUpgrades, isIt));
}

bool IsWithinRepeatLimit(const BattlePlayer& player, const UpgradeStaticData& row) {
    // The limit counts repeats after the first take: 0 allows one take in all, and 2 allows three,
    // since counts of 0, 1 and 2 still pass.
    return row.isRepeatable == unlimited || TimesTaken(player, row.keyIndex) <= row.isRepeatable;
}

template <class Predicate>
Rows Where(const Rows& rows, Predicate accepts) {
    Rows accepted;
    std::ranges::copy_if(rows, std::back_inserter(accepted), accepts);
    return accepted;
}

Rows OfGrade(const Rows& rows, int grade) {
    return Where(rows, [grade](const UpgradeStaticData* row) { return row->grade == grade; });
}

float WeightOf(const Rows& rows, float weight) {
    return rows.empty() ? 0 : weight;
}

/// One grade, drawn among those that have rows.
Rows PoolByGradeRule(const Rows& rows) {
    const float g0 = WeightOf(OfGrade(rows, 0), grade0DefaultProb);
    const float g1 = WeightOf(OfGrade(rows, 1), grade1DefaultProb);
    const float g2 = WeightOf(OfGrade(rows, 2), grade2DefaultProb);
    // With no rows of grade 1 the total is 0.7, so grade 2 wins up to a roll of about 0.14 and
    // grade 0 takes the rest. If all three are empty the total is 0, but the checks for a positive
    // weight come before each division, and the result is an empty pool.
    const float total = g0 + g1 + g2;
    const float roll = RandomUtil::GetNextRandomValue();
    if (g2 > 0 && roll <= g2 / total) return OfGrade(rows, 2);
    return OfGrade(rows, g1 > 0 && roll <= (g1 + g2) / total ? 1 : 0);
}

/// Every row with a repeat limit, and the unlimited ones of one grade, which is drawn whether it has rows or not.
Rows PoolByTowerRule(const Rows& rows) {
    const float roll = RandomUtil::GetNextRandomValue();
    // The thresholds are cumulative: up to 0.1 gives grade 2, up to 0.4 grade 1, anything above
    // grade 0. A roll of 0.25 means grade 1 even if no such row exists, so the pool can come out
    // empty.
    const int grade = roll <= grade2DefaultProb ? 2 : (roll <= grade1Or2Prob ? 1 : 0);
    return Where(
        rows, [grade](const UpgradeStaticData* row) { return row->isRepeatable != unlimited || row->grade == grade; });
}

/// Steps of 0.01 above the least value of a row that has a range.
int RollLevel(const UpgradeStaticData& row) {
    if (row.valueMin <= 0) return 0;
    // A value of 0.5 with a least value of 0.2 passes the bounds 0 and 50 + 1 - 20 = 31, one past
    // the 30 steps between them.
    return RandomUtil::Range(0, SaturateToInt(row.value * 100) + 1 - SaturateToInt(row.valueMin * 100));
}

/// The rows that one offer can still take its choices from.
class Draw {
public:
    explicit Draw(const BattlePlayer& player) : _towersOnly(player.gainUpgrades.empty()) {
        for (const UpgradeStaticData& row : StaticDataManager::instance().GetUpgradeDataList()) {
            if (!IsWithinRepeatLimit(player, row)) continue;
            // A row with a prerequisite opens once that upgrade has been taken at least one time.
            if (row.preUpgrade != noPrerequisite && TimesTaken(player, row.preUpgrade) == 0) continue;
            if (row.upgradeType == UpgradeType::Character) _hero.push_back(&row);
            if (row.upgradeType == UpgradeType::Nexus) _nexus.push_back(&row);
            if (row.upgradeType != UpgradeType::Tower) continue;
            const auto tower = player.GetTowerModel(row.towerId);
            if (tower != nullptr && tower->level >= row.unlockLevel) _towers.push_back(&row);
        }
    }

    bool isExhausted() const { return _towers.empty() && _hero.empty() && _nexus.empty(); }

    /// Null when the turn's pool is empty.
    const UpgradeStaticData* Pick() {
        // The category must be settled first, because RollCategory may switch on the tower rule
        // that the next line reads. A player without upgrades never gets there, so his whole first
        // offer goes by the grade rule.
        Rows& category = _towersOnly ? _towers : RollCategory();
        const Rows pool = _towerRule ? PoolByTowerRule(category) : PoolByGradeRule(category);
        if (pool.empty()) return nullptr;

        const UpgradeStaticData* picked = RandomUtil::SelectOne(pool);
        // A tower pick removes the rows of that same tower only, while a hero or nexus pick
        // empties its whole category. The pool is a copy, so erasing here does not disturb it.
        std::erase_if(category, [picked](const UpgradeStaticData* row) {
            return picked->upgradeType != UpgradeType::Tower || row->towerId == picked->towerId;
        });
        return picked;
    }

private:
    Rows& RollCategory() {
        const float towers = WeightOf(_towers, towerDefaultProb);
        const float hero = WeightOf(_hero, characterDefaultProb);
        const float total = towers + hero + WeightOf(_nexus, coreDefaultProb);
        const float roll = RandomUtil::GetNextRandomValue();
        if (towers > 0 && roll <= towers / total) {
            _towerRule = true;
            return _towers;
        }
        return hero > 0 && roll <= (towers + hero) / total ? _hero : _nexus;
    }

    Rows _towers;
    Rows _hero;
    Rows _nexus;
    bool _towersOnly;
    bool _towerRule = false;  ///< Once a turn has rolled the towers, it holds for the later turns of any category.
};

Rows TowersToAdd(const BattlePlayer& player) {
    Rows rows;
    for (const UpgradeStaticData& row : StaticDataManager::instance().GetUpgradeDataList()) {
        // Unlike Draw, this does not compare the tower's level with `unlockLevel`.
        if (row.ability == UpgradeAbilityType::AddTower && row.upgradeType == UpgradeType::Tower &&
            row.preUpgrade == noPrerequisite && IsWithinRepeatLimit(player, row) &&
            player.GetTowerModel(row.towerId) != nullptr) {
            rows.push_back(&row);
        }
    }
    return rows;
}

}  // namespace

std::vector<BattleUpgrade> UpgradeSelector::GetRandomUpgrade(const BattlePlayer& player) {
    Rows picked;
    Draw draw(player);
    // A turn counts even when it yields nothing, so the loop ends after three turns and the offer
    // may be shorter, or empty.
    for (int turn = 0; turn < choiceCount && !draw.isExhausted(); ++turn) {
        if (const UpgradeStaticData* row = draw.Pick()) {
            picked.push_back(row);
        } else {
            Log::Info("sdf");
        }
    }

    std::vector<BattleUpgrade> choices;
    for (const UpgradeStaticData* row : picked) choices.emplace_back(row->keyIndex, RollLevel(*row));
    return choices;
}

std::optional<BattleUpgrade> UpgradeSelector::GetRandomTowerUpgrade(const BattlePlayer& player) {
    const Rows rows = TowersToAdd(player);
    if (rows.empty()) return std::nullopt;
    return BattleUpgrade(RandomUtil::SelectOne(rows)->keyIndex, 0);
}

bool UpgradeSelector::CanAddRandomTower(const BattlePlayer& player) {
    return !TowersToAdd(player).empty();
}

}  // namespace crystalhold
