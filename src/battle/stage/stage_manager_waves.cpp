/*
 * Runs the waves and what follows a kill. While a wave is spawning, Progress runs one spawn tick
 * per game second until the wave's count is reached. After that it counts down to the next wave,
 * cutting the wait short when the field is empty, or wins the stage after the last wave. Kills
 * feed back into this: they may summon monsters, which count as alive and so delay the win.
 */
#include <string_view>

#include <fmt/format.h>

#include "battle/drops/drop_item_manager.h"
#include "battle/model/battle_player.h"
#include "battle/model/battle_stage.h"
#include "battle/stage/character_manager.h"
#include "battle/stage/enemy_manager.h"
#include "battle/stage/stage_manager.h"
#include "battle/units/monster_unit.h"
#include "engine/core/log.h"
#include "foundation/tables/content_fault.h"
#include "foundation/tables/static_data_manager.h"

namespace crystalhold {
namespace {

/// Seconds between spawn ticks, and from a cleared field to the next wave or the win.
constexpr float tickSeconds = 1;

/// `count`, or the most monsters that come at once, with the row's fault told.
int AtOnce(std::string_view table, int row, std::string_view what, int count) {
    // Caps a count from the tables, so a mistyped row cannot flood the field. The row is reported
    // and the battle goes on with the capped number.
    if (count <= maxMonstersAtOnce) return count;
    ReportTooMany(table, row, what, count, maxMonstersAtOnce);
    return maxMonstersAtOnce;
}

// The talent's value is the share of health taken away: with a buff of 2 and a value of 0.1,
// monsters get a rate of 1.8.
float SpawnHpRate(const BattleStage& stage, const BattlePlayer& player) {
    if (!player.HasSpecialTalent(TalentOption::MonsterHpDown)) return stage.hpBuff();
    return stage.hpBuff() * (1 - player.GetSpecialTalentValue(TalentOption::MonsterHpDown));
}

}  // namespace

// Wave orders count from 0, so with a maxWave of 10 the last valid order is 9.
bool StageManager::TryToStartWave(int waveOrder) {
    if (waveOrder >= _stage->maxWave) return false;
    StartWave(waveOrder);
    return true;
}

void StageManager::StartWave(int waveOrder) {
    // Set before InitWave, because AbandonStage must have the last word on the state when the wave
    // is missing.
    _stage->state = StageState::Battle;
    _stage->nextWaveTimer = StaticDataManager::instance().GetEtcValue(EtcDataName::wave_interval);
    _stage->summonCount = 0;
    if (!_stage->InitWave(waveOrder)) {
        Log::Error(fmt::format("wave {} of stage {} not found", waveOrder, stageId()));
        AbandonStage();
    }
}

void StageManager::NextWave() {
    const int next = _stage->waveOrder() + 1;
    // The end-of-wave step is skipped after the last wave, which no other wave follows.
    if (next < _stage->maxWave) characterMgr->OnWaveEnd();
    TryToStartWave(next);
}

bool StageManager::CheckClearStage() const {
    return _stage->waveOrder() + 1 >= _stage->maxWave && enemyMgr->GetAliveCount() == 0;
}

void StageManager::Progress(float deltaTime) {
    // Asking also advances the timer, so each step must call this at most once. The spawn ticks
    // and the pause after a cleared field share that timer.
    const auto tickIsDue = [&] {
        _stage->elapsedTime += deltaTime;
        return _stage->elapsedTime >= tickSeconds;
    };

    if (_stage->summonCount < _stage->wave.waveTime()) {
        if (tickIsDue()) RunSpawnTick();
        return;
    }

    // Starts to run down only after the last spawn tick, so the interval is counted from the end
    // of spawning and not from the start of the wave.
    _stage->nextWaveTimer -= deltaTime;
    if (CheckClearStage()) {
        if (tickIsDue()) ClearStage();
    } else if (_stage->nextWaveTimer <= 0 || (enemyMgr->GetAliveCount() == 0 && tickIsDue())) {
        NextWave();
    }
}

// The group spawns before the tick is counted, since SpawnMonster refuses once the count reaches
// waveTime. With a waveTime of 31 the mid-wave bosses come at tick 15 and the last ones at tick
// 31. With a waveTime of 1 the half is 0, which no tick matches, so there are no mid-wave bosses.
void StageManager::RunSpawnTick() {
    SpawnMonster();
    _stage->elapsedTime = 0;
    const int ticks = ++_stage->summonCount;

    const WaveStaticData& row = *_stage->wave.data;
    const int waveTime = _stage->wave.waveTime();
    if (ticks == waveTime && row.lastBoss > 0) {
        SpawnBosses(row, row.lastBoss, AtOnce("Wave", row.keyIndex, "end-of-wave bosses", row.lastNum));
    } else if (ticks == waveTime / 2 && row.midBoss > 0) {
        SpawnBosses(row, row.midBoss, AtOnce("Wave", row.keyIndex, "mid-wave bosses", row.midNum));
    }
}

// The monster is looked up once before the loop, so a bad row gives one report and not one per
// boss.
void StageManager::SpawnBosses(const WaveStaticData& row, int monsterId, int count) {
    if (StaticDataManager::instance().GetMonsterData(monsterId) == nullptr) {
        ReportMissing("Wave", row.keyIndex, fmt::format("the monster {}", monsterId));
        return;
    }
    for (int i = 0; i < count; ++i) SpawnMonster(monsterId);
}

void StageManager::SpawnMonster() {
    if (_stage->summonCount >= _stage->wave.waveTime()) return;
    for (const int monsterId : _stage->SelectMosnters()) SpawnMonster(monsterId);
}

void StageManager::SpawnMonster(int monsterId) {
    CreateWaveMonster(monsterId, SpawnHpRate(*_stage, *_player));
}

MonsterUnit* StageManager::CreateWaveMonster(int monsterId, float hpRate) const {
    return enemyMgr->CreateEnemy(monsterId, _stage->waveOrder(), _stage->scorePerSec(), hpRate, _stage->atkBuff(),
                                 _stage->spdBuff(), true);
}

// Summons are created within the kill itself, so when the last monster dies, the next
// CheckClearStage already counts them.
void StageManager::OnKillEnemy(MonsterUnit& enemy) {
    DeathSkill(enemy);
    AddExp(enemy.data().exp, expDelay);
    dropItemMgr->TryToDropItem(enemy);
}

void StageManager::DeathSkill(const MonsterUnit& enemy) const {
    const MonsterStatStaticData& row = enemy.data();
    if (row.deathSkill != MonsterDeathSkill::Summon) return;
    // Here value1 is the monster to summon and value2 how many. A count of 0 summons nothing, so
    // its monster is not checked.
    if (row.value2 > 0 && StaticDataManager::instance().GetMonsterData(row.value1) == nullptr) {
        ReportMissing("Monster", row.keyIndex, fmt::format("the monster {}", row.value1));
        return;
    }
    const int count = AtOnce("Monster", row.keyIndex, "summons", row.value2);
    for (int i = 0; i < count; ++i) {
        // A summon is created like a wave monster, somewhere along the entry, and then moved to
        // where the dead one stood. Its health uses the stage's buff without the talent's
        // reduction.
        if (MonsterUnit* summon = CreateWaveMonster(row.value1, _stage->hpBuff()))
            summon->Teleport(enemy.GetPosition());
    }
}

}  // namespace crystalhold
