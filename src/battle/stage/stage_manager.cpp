/*
 * Carries a stage from scene load to result. Awake hands the stage to its sub-managers, Start
 * begins the selected stage, and FixedUpdate advances the waves for as long as the state is
 * Battle. That state is the gate for the rest: ending or abandoning the stage leaves Battle first,
 * so waves, choices and previews stop before the result is fetched or the lobby loads. Time is
 * held by one flag, and the chosen speed is kept beside it until the release.
 */
#include "battle/stage/stage_manager.h"

#include <array>

#include "battle/drops/drop_item_manager.h"
#include "battle/effects/effect_manager.h"
#include "battle/map/map_manager.h"
#include "battle/model/battle_player.h"
#include "battle/model/battle_stage.h"
#include "battle/screen/battle_ui_root.h"
#include "battle/stage/character_manager.h"
#include "battle/stage/enemy_manager.h"
#include "battle/stage/tower_control_manager.h"
#include "battle/stage/tower_manager.h"
#include "engine/core/live.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/record/user_play_model.h"
#include "foundation/startup/game_manager.h"
#include "foundation/tables/static_data_manager.h"
#include "progression/controllers/stage_controller.h"

namespace crystalhold {
namespace {

// Read through static accessors rather than kept in the component, so a stage can be picked while
// no StageManager exists.
struct StageSelection {
    int stageId = 0;
};

struct PrePlacedTower {
    int stageId;
    int towerId;
    Vec2i cell;
};

/// The first two stages teach mazing: one with a central gap that leads onto spikes, the other with two side gaps that
/// lead past flames.
constexpr std::array<PrePlacedTower, 9> prePlacedTowers{{
    {0, 0, {1, -7}},
    {0, 0, {-7, -7}},
    {0, 4, {-6, -11}},
    {0, 4, {-2, -11}},
    {0, 4, {2, -11}},
    {1, 0, {0, -9}},
    {1, 0, {-6, -9}},
    {1, 3, {-8, -11}},
    {1, 3, {7, -11}},
}};

}  // namespace

// Both models exist from construction, so player() and stage() have something to refer to before a
// stage starts. StartStage replaces them, which ends any reference taken earlier.
StageManager::StageManager() : _stage(std::make_unique<BattleStage>()), _player(std::make_unique<BattlePlayer>()) {}

// Defined here because the header only forward-declares BattleStage and BattlePlayer, and
// unique_ptr needs the complete types to delete them.
StageManager::~StageManager() = default;

StageManager* StageManager::instance() {
    return Live<StageManager>::Get();
}

int StageManager::selectedStageId() {
    return RunScoped<StageSelection>().stageId;
}

void StageManager::SetSelectedStageId(int stageId) {
    RunScoped<StageSelection>().stageId = stageId;
}

int StageManager::stageId() const {
    return _stage->data->keyIndex;
}

bool StageManager::isPlaying() const {
    return _stage->state == StageState::Battle;
}

// The tables are loaded here because StartStage, which runs from Start, already reads them.
void StageManager::Awake() {
    Live<StageManager>::Set(*this);
    StaticDataManager::instance().LoadAll();

    mapMgr->Initialize(*this);
    characterMgr->Initialize(*this);
    towerMgr->Initialize(*this);
    enemyMgr->Initialize(*this);
    effectMgr->Initialize(*this);
    towerControllMgr->Initialize(*this);
    dropItemMgr->Initialize(*this);
    poolMgr->Initialize(*this);
    ui->inventoryUI().Initialize(*this);
    ui->topUI().Initialize(*this);
    ui->levelUpUI().Initialize(*this);
    ui->resultUI().Initialize(*this);
}

void StageManager::Start() {
    StartStage(UserPlayModel::main(), selectedStageId());
}

void StageManager::FixedUpdate() {
    if (isPlaying()) Progress(Time::deltaTime());
}

// With a preview on, the pointer moves the preview. Otherwise it can start or continue the long
// press that picks a tower up, so the two never run in the same frame.
void StageManager::Update() {
    if (_preview.previewOn) {
        towerControllMgr->ProcessTowerPreview(_preview);
    } else {
        mapMgr->ClearPreview();
        towerControllMgr->CheckTowerMoving();
    }
    ui->topUI().SetWave(_stage->waveDisplay());
    ui->topUI().SetPlayerInfo(*_player);
}

void StageManager::OnDestroy() {
    // The lobby's animations and the energy timer run on game time too.
    Time::SetTimeScale(1);
}

// Builds a fresh player and stage, so nothing carries over from an earlier run. The order matters:
// the wave must start before the towers and choices, because OpenUpgradeUI refuses to open until
// the state is Battle.
void StageManager::StartStage(UserPlayModel& user, int stageId) {
    _remainUpgradeCount = 0;
    _player = std::make_unique<BattlePlayer>();
    _player->Initialize(user);
    _stage = std::make_unique<BattleStage>();
    dropItemMgr->OnStageStart();
    if (!_stage->InitStage(stageId)) {
        AbandonStage();
        return;
    }
    StartWave(0);
    // StartWave returns nothing. When the first wave is missing it abandons the stage, which shows
    // here as a state other than Battle.
    if (!isPlaying()) return;

    characterMgr->PlaceCharacter();
    characterMgr->PlaceNexus(nexusPoint->position());

    RefreshInventory();
    ui->topUI().UpdateGameSpeedButton();
    AudioManager::SetBGM(AudioManager::battleMusic);
    ui->inventoryUI().SetTutorial(false);
    // Armed for a user who has not passed the first stage. The first tower gained from an upgrade
    // then uses it up.
    _tutorialOn = user.stageProgress < 1;

    // These towers bypass the inventory. Stage 0 gets five of them, stage 1 gets four, and later
    // stages none.
    for (const PrePlacedTower& tower : prePlacedTowers) {
        if (tower.stageId == stageId) CreateTowerWithoutInven(tower.towerId, tower.cell);
    }
    // Comes last because it opens the panel and holds the time. With the talent two choices are
    // owed: the first opens now, the second once the first is taken.
    StartUpgrade(_player->HasSpecialTalent(TalentOption::StartUpgradeOneMore) ? 2 : 1);
}

void StageManager::AbandonStage() {
    _stage->state = StageState::Loading;
    GameManager::LoadMainScene({}, {});
}

// The state changes before the task starts, so a second call, or a FailStage in the same step,
// returns at the check and the stage ends once.
void StageManager::ClearStage() {
    if (!isPlaying()) return;
    _stage->state = StageState::End_win;
    _stage->elapsedTime = 0;
    StartTask(EndStageAsync(stageId(), _stage->waveOrder(), _player->characterLevel(), true));
}

void StageManager::FailStage() {
    if (!isPlaying()) return;
    _stage->state = StageState::End_fail;
    StartTask(EndStageAsync(stageId(), _stage->waveOrder(), _player->characterLevel(), false));
}

// The wave shown after the wait is still the final one, because Progress no longer runs once the
// state has left Battle.
Task<> StageManager::EndStageAsync(int stageId, int wave, int level, bool win) {
    const auto [success, rewards, levelUpRewards] =
        co_await StageController::EndStage(stageId, dropItemMgr->accumulatedGold(), wave, level, win);
    if (!success) {
        Log::Error("faild");
        co_return;
    }

    AudioManager::StopBgm();
    if (win) {
        AudioManager::Play(AudioManager::Victory_Board);
        ui->resultUI().OpenVictory(_stage->waveDisplay(), rewards, levelUpRewards);
    } else {
        AudioManager::Play(AudioManager::Defeat_Board);
        ui->resultUI().OpenDefeated(_stage->waveDisplay(), rewards, levelUpRewards);
    }
}

// Choosing Fast during a hold leaves the scale at 0, and ResumeTime then sets it to 2.
void StageManager::SetGameSpeed(GameSpeed speed) {
    _gameSpeed = speed;
    if (!_paused) Time::SetTimeScale(ingameTimeScale());
}

// The hold is a flag, not a counter: one ResumeTime releases it, however many calls asked for it.
// Code that swaps one hold for another must therefore release the old one before taking the new.
void StageManager::PauseTime() {
    _paused = true;
    Time::SetTimeScale(0);
}

void StageManager::ResumeTime() {
    _paused = false;
    Time::SetTimeScale(ingameTimeScale());
}

// The player's inventory is brought up to date first, since the panel is filled from it.
void StageManager::RefreshInventory() const {
    _player->UpdateInventory();
    ui->inventoryUI().UpdateData(*_player);
}

}  // namespace crystalhold
