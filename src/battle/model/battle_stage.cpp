/*
 * Loads the rows of a stage and its waves, scales each wave by its order, and draws the monsters
 * of a spawn tick. InitStage has to succeed before InitWave, because the wave finds its row
 * through the stage's data. SelectMosnters needs both: the wave supplies the kinds and the growth,
 * the stage the base score that becomes the budget.
 */
#include "battle/model/battle_stage.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/math/scalar.h"
#include "engine/text/format.h"
#include "foundation/helpers/random_util.h"
#include "foundation/tables/content_fault.h"
#include "foundation/tables/static_data_manager.h"

namespace crystalhold {

namespace {

using MonsterKinds = std::vector<const MonsterStatStaticData*>;

float Setting(EtcDataName name) {
    return StaticDataManager::instance().GetEtcValue(name);
}

float GrowthAt(int waveOrder, EtcDataName increase) {
    // The first wave has order 0 and so a factor of 1; an increase of 0.1 gives 1.5 at order 5.
    return Setting(increase) * static_cast<float>(waveOrder) + 1;
}

/// Null when the draw falls past the rounded sum of the weights and no kind fits the budget either.
const MonsterStatStaticData* DrawKind(const MonsterKinds& kinds, int budget) {
    float sumOfWeights = 0;
    // The weight is the inverse of the score, so scores must be above 0. Scores 1 and 3 weigh 1
    // and 1/3, which makes shares of 0.75 and 0.25: a draw of 0.8 takes the second.
    for (const MonsterStatStaticData* kind : kinds) sumOfWeights += 1 / static_cast<float>(kind->score);

    const float draw = RandomUtil::GetNextRandomValue();
    float total = 0;
    for (const MonsterStatStaticData* kind : kinds) {
        total += 1 / (sumOfWeights * static_cast<float>(kind->score));
        if (draw < total) return kind;
    }
    // The budget matters only in this fallback; a regular draw may cost more than is left. An
    // empty list also ends here, with null.
    const auto affordable = std::ranges::find_if(kinds, [budget](const auto* kind) { return kind->score <= budget; });
    return affordable != kinds.end() ? *affordable : nullptr;
}

}  // namespace

bool BattleWave::InitWave(int order) {
    const StaticDataManager& tables = StaticDataManager::instance();
    data = tables.GetWaveData(_stage.data->keyIndex, order);
    if (data == nullptr) return false;

    waveOrder = order;
    monsterList.clear();
    for (const int monsterId : {data->monster1Id, data->monster2Id, data->monster3Id}) {
        // -1 marks an unused monster slot, which is no error.
        if (monsterId == -1) continue;
        if (const MonsterStatStaticData* kind = tables.GetMonsterData(monsterId)) {
            monsterList.push_back(kind);
        } else {
            ReportMissing("Wave", data->keyIndex, Format("the monster {0}", monsterId));
        }
    }
    return true;
}

int BattleWave::waveTime() const {
    const float grown =
        Setting(EtcDataName::init_wave_time) + Setting(EtcDataName::increase_wave_time) * static_cast<float>(waveOrder);
    // With a start of 20, an increase of 2 and a maximum of 30, order 3 lasts 26 ticks and order 8
    // is cut from 36 to 30.
    return std::min(SaturateToInt(grown), SaturateToInt(Setting(EtcDataName::max_wave_time)));
}

float BattleWave::scoreIncrease() const {
    return GrowthAt(waveOrder, EtcDataName::increase_wave_score);
}

float BattleWave::hpBuff() const {
    return GrowthAt(waveOrder, EtcDataName::increase_wave_hp);
}

float BattleWave::spdBuff() const {
    return GrowthAt(waveOrder, EtcDataName::increase_wave_spd);
}

bool BattleStage::InitStage(int stageId) {
    const StaticDataManager& tables = StaticDataManager::instance();
    data = tables.GetStageData(stageId);
    if (data == nullptr) {
        Log::Error(Format("stage not found {0}", stageId));
        return false;
    }
    state = StageState::Battle;
    elapsedTime = 0;
    maxWave = static_cast<int>(tables.GetWaveDataList(stageId).size());
    return true;
}

bool BattleStage::InitWave(int order) {
    // The clock restarts even when the wave has no row and false is returned.
    elapsedTime = 0;
    return wave.InitWave(order);
}

int BattleStage::scorePerSec() const {
    return SaturateToInt(wave.scoreIncrease() * static_cast<float>(data->score));
}

std::vector<int> BattleStage::SelectMosnters() const {
    MonsterKinds kinds;
    for (const MonsterStatStaticData* kind : wave.monsterList) {
        // A score of 0 would divide by zero in DrawKind, and a score of 0 or less would never use
        // up the budget.
        if (kind->score > 0) {
            kinds.push_back(kind);
        } else {
            Log::ErrorOnce(
                Format("The row {0} of the table Monster has no score, so no wave sends it", kind->keyIndex));
        }
    }

    constexpr auto maxGroup = static_cast<std::size_t>(maxMonstersAtOnce);
    std::vector<int> group;
    // A budget of 12 with a single kind of score 5 yields three monsters and ends at -3. The size
    // limit stops a huge budget.
    for (int budget = scorePerSec(); budget > 0 && group.size() < maxGroup;) {
        const MonsterStatStaticData* kind = DrawKind(kinds, budget);
        if (kind == nullptr) break;
        budget -= kind->score;
        group.push_back(kind->keyIndex);
    }
    return group;
}

}  // namespace crystalhold
