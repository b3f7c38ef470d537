/*
 * Lets the bot play one battle and condenses what happened into a Trial. TryStage checks the stage
 * and loads the battle scene, then PlayBattle waits for the battle to begin, attaches a damage
 * meter and an Observer, and runs the bot. The Observer gathers what shows only while the battle
 * runs, such as the lowest nexus; the outcome, wave, level and fighters are read from the stage
 * afterwards. Those reads come before the tap that returns to the lobby, because they need the
 * battle's objects.
 */
#include "playtest/career/trial.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "battle/model/battle_player.h"
#include "battle/model/battle_stage.h"
#include "battle/screen/battle_ui_root.h"
#include "battle/stage/character_manager.h"
#include "battle/stage/enemy_manager.h"
#include "battle/stage/stage_manager.h"
#include "battle/stage/tower_manager.h"
#include "battle/towers/tower.h"
#include "battle/units/hero/character_unit.h"
#include "battle/units/nexus_unit.h"
#include "engine/core/time.h"
#include "engine/text/format.h"
#include "foundation/startup/game_manager.h"
#include "foundation/tables/static_data_manager.h"
#include "playtest/career/damage_meter.h"
#include "playtest/game_driver.h"

namespace crystalhold {
namespace {

/// Watches every step of the battle on whose object it sits.
class Observer final : public Component {
public:
    // Holds just the figures that FixedUpdate gathers; PlayBattle copies it and fills in the rest.
    Trial trial;

private:
    void FixedUpdate() override {
        const auto& stage = *object().Get<StageManager>();
        // Steps in which the stage is not playing add no minutes and move no extremes.
        if (!stage.isPlaying()) return;
        trial.minutes += Time::fixedDeltaTime / 60.0;
        trial.lowestNexus = std::min(trial.lowestNexus, stage.characterMgr->nexus()->hpFraction());
        trial.mostMonsters = std::max(trial.mostMonsters, stage.enemyMgr->GetAliveCount());
        // Stores the new state and returns the old one, so that a death counts on the step from
        // alive to dead: a hero who lies dead for 100 steps adds 1, and a second death after a
        // revival adds another.
        const bool wasDead = std::exchange(_heroIsDead, stage.characterMgr->character()->isDead);
        if (_heroIsDead && !wasDead) ++trial.heroDeaths;
    }

    bool _heroIsDead = false;
};

// The hero comes first, then one entry for each tower resource in the order of the list. The
// meter's figure is per name, so it is fetched once and further towers of the kind raise only the
// count: towers A, B, A give A with 2 and B with 1.
std::vector<Trial::Fighter> Fighters(const StageManager& stage, const DamageMeter& meter) {
    std::vector<Trial::Fighter> fighters{{std::string(DamageMeter::hero), 1, meter.DealtBy(DamageMeter::hero)}};
    for (const Tower* tower : stage.towerMgr->towerList()) {
        const std::string& name = tower->data().resource;
        const auto known = std::ranges::find(fighters, name, &Trial::Fighter::name);
        if (known != fighters.end()) {
            ++known->count;
        } else {
            fighters.push_back({name, 1, meter.DealtBy(name)});
        }
    }
    return fighters;
}

// Two decimals: 3.14159 becomes 314.159, then 314, then 3.14.
double Rounded(double value) {
    return std::round(value * 100) / 100;
}

/// Runs frames until the battle that is being loaded has begun: its first choice can be taken, or it had none to offer.
Handle<StageManager> WaitForBattle(GameDriver& game) {
    const auto hasBegun = [] {
        const StageManager* stage = StageManager::instance();
        if (stage == nullptr) return false;
        // A level-up window that is open while its first card cannot be tapped yet means neither
        // case, so the wait goes on.
        return GameDriver::CanTap("Card0") || (stage->isPlaying() && !stage->ui->levelUpUI().isOpened());
    };
    if (!game.RunUntil(hasBegun)) throw std::runtime_error("The battle did not begin");
    return StageManager::instance();
}

}  // namespace

Json Trial::ToJson() const {
    // A lost battle reports 0 for the nexus whatever was observed, since the observer skips the
    // steps after play has stopped and may not have seen the last blow.
    Json report{{"won", won},
                {"wave", wave},
                {"minutes", Rounded(minutes)},
                {"battleLevel", battleLevel},
                {"lowestNexus", won ? Rounded(lowestNexus) : 0},
                {"mostMonsters", mostMonsters},
                {"heroDeaths", heroDeaths}};
    for (const Fighter& fighter : fighters) {
        report["fighters"][fighter.name] = {{"count", fighter.count}, {"damage", std::llround(fighter.damage)}};
    }
    return report;
}

Trial PlayBattle(GameDriver& game, Bot::Effort effort) {
    const Handle<StageManager> stage = WaitForBattle(game);
    const DamageMeter meter(*stage);
    // Added before the bot starts, so that it sees the steps that the bot's play runs.
    const auto& observer = stage->object().Add<Observer>();

    // The bot fails when the game leaves a battle that its tables cannot go on with, and the observer goes with it.
    Bot(game, effort).Play(Trial::timeLimit);
    // Play can return with the battle still going once its time is used up; such a battle has no
    // outcome to report.
    if (stage->isPlaying()) throw std::runtime_error("The battle does not end");

    // A copy, because the observer belongs to the stage's object and the trial must outlive it.
    Trial trial = observer.trial;
    trial.won = stage->stage().state == StageState::End_win;
    trial.wave = stage->stage().waveDisplay();
    trial.battleLevel = stage->player().characterLevel();
    trial.fighters = Fighters(*stage, meter);

    game.Tap("BackToLobby");
    game.WaitForLobby();
    return trial;
}

Trial TryStage(GameDriver& game, int stageId, Bot::Effort effort) {
    game.WaitForLobby();
    // The game would leave at once the battle of a stage that the tables lack.
    if (StaticDataManager::instance().GetStageData(stageId) == nullptr) {
        throw std::runtime_error(Format("There is no stage {0}", stageId));
    }
    // The choice is static and is made before the load, so that it is in place when the battle
    // scene comes up.
    StageManager::SetSelectedStageId(stageId);
    GameManager::LoadBattleScene();
    return PlayBattle(game, effort);
}

}  // namespace crystalhold
