#pragma once

#include <vector>

#include "foundation/tables/stage_data.h"
#include "foundation/tables/unit_data.h"

namespace crystalhold {

class BattleStage;

/// The most monsters that one spawn tick, one call of bosses or one death brings. A table's runaway number must not ask
/// for more than memory holds or a frame can make: this is as many as the benchmark keeps walking, far above any
/// shipped stage.
inline constexpr int maxMonstersAtOnce = 1000;

/// Only `Battle` lets the battle advance.
enum class StageState { Loading, Battle, End_win, End_fail };

/// The wave that is being played. Its length and strength come from its order and the settings, not from its row.
class BattleWave {
public:
    int waveOrder = 0;  ///< From 0.
    const WaveStaticData* data = nullptr;
    std::vector<const MonsterStatStaticData*> monsterList;

    explicit BattleWave(const BattleStage& stage) : _stage(stage) {}

    /// False when there is no such row: `data` is then null and the rest as it was.
    bool InitWave(int order);

    /// The number of spawn ticks.
    int waveTime() const;
    float scoreIncrease() const;
    float hpBuff() const;
    float spdBuff() const;

private:
    const BattleStage& _stage;
};

/// The stage that is being played, and the state of its clock, which the StageManager drives.
class BattleStage {
public:
    StageState state = StageState::Loading;
    const StageStaticData* data = nullptr;
    int maxWave = 10;
    float elapsedTime = 0;
    float nextWaveTimer = 0;
    int summonCount = 0;  ///< The spawn ticks done in this wave.
    BattleWave wave{*this};

    BattleStage() = default;
    BattleStage(const BattleStage&) = delete;
    BattleStage& operator=(const BattleStage&) = delete;

    /// False, with an error logged, when there is no such stage. What follows needs a stage.
    bool InitStage(int stageId);
    bool InitWave(int order);

    int waveOrder() const { return wave.waveOrder; }
    int waveDisplay() const { return wave.waveOrder + 1; }

    /// The budget of one spawn tick.
    int scorePerSec() const;
    float hpBuff() const { return data->hpBuff * wave.hpBuff(); }
    float atkBuff() const { return data->atkBuff; }
    float spdBuff() const { return wave.spdBuff(); }

    /// The monster ids of one spawn tick: kinds are drawn, the cheap ones more often, until the budget is spent or
    /// overspent. A kind that costs nothing is left out, with an error logged.
    std::vector<int> SelectMosnters() const;
};

}  // namespace crystalhold
