/*
 * Decides by chance what a dead monster leaves behind and books the value once the drop is picked
 * up. `TryToDropItem` rolls before it asks for an object, so a failed roll creates nothing. The
 * object keeps its own copy of the rolled info and passes it to `GainDropItem` on pickup, where
 * gold is summed here and experience goes to the stage manager.
 */
#include "battle/drops/drop_item_manager.h"

#include "battle/drops/drop_item_object.h"
#include "battle/stage/stage_manager.h"
#include "battle/units/monster_unit.h"
#include "engine/math/scalar.h"
#include "foundation/helpers/random_util.h"
#include "foundation/tables/static_data_manager.h"

namespace crystalhold {
namespace {

/// A gold drop grows by this many times the base amount with each stage.
constexpr float goldPerStage = 2.5f;

}  // namespace

void DropItemManager::TryToDropItem(const MonsterUnit& monster) const {
    const std::optional<DropItemInfo> info = RollDrop(monster);
    if (!info) return;

    auto* drop = _stageMgr->CreateSpecialObject<DropItemObject>(TemplateOf(info->itemType));
    // If no object can be made, the drop is lost and its value is credited nowhere.
    if (drop == nullptr) return;
    drop->Initialize(*info);
    drop->transform().SetLocalPosition(monster.GetPosition());
}

std::optional<DropItemInfo> DropItemManager::RollDrop(const MonsterUnit& monster) const {
    // Scaled by the monster's share of a spawn tick, so that drops come at one pace however the ticks are made up.
    const auto rolls = [&monster](EtcDataName probability) {
        // The casts keep the share a fraction: a score of 5 at 20 per second turns a probability
        // of 0.2 into 0.05.
        const float chance = StaticDataManager::instance().GetEtcValue(probability) *
                             static_cast<float>(monster.data().score) / static_cast<float>(monster.scorePerSec());
        return RandomUtil::GetNextRandomValue() < chance;
    };
    const auto amount = [](EtcDataName base, float factor) {
        return SaturateToInt(StaticDataManager::instance().GetEtcValue(base) * factor);
    };

    // Gold goes first and experience is rolled only if gold fails, so a monster leaves one drop at
    // most. With chances of 0.1 and 0.2, experience really comes up in 0.9 * 0.2 = 0.18 of the
    // cases.
    if (rolls(EtcDataName::prob_item_gold)) {
        // The 1 keeps the factor above zero for stage id 0, which gives 2.5; stage id 3 gives 10.
        const float factor = static_cast<float>(_stageMgr->stageId() + 1) * goldPerStage;
        return DropItemInfo{.itemType = DropItemType::Gold, .value = amount(EtcDataName::amount_item_gold, factor)};
    }
    if (rolls(EtcDataName::prob_item_exp)) {
        const auto factor = static_cast<float>(monster.waveDisplay());
        return DropItemInfo{.itemType = DropItemType::Exp, .value = amount(EtcDataName::amount_item_exp, factor)};
    }
    return std::nullopt;
}

void DropItemManager::GainDropItem(DropItemInfo& info) {
    switch (info.itemType) {
        case DropItemType::Gold: _accumulatedGold = SaturatingAdd(_accumulatedGold, info.value); break;
        case DropItemType::Exp: _stageMgr->AddExp(info.value, StageManager::expDelay); break;
    }
    // Written through the reference into the drop's own info, this ends its `isWaiting`, so a
    // further touch credits nothing.
    info.removed = true;
}

}  // namespace crystalhold
