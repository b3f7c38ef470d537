/*
 * Fights one stage again and again until a battle is won, and turns the outcome into a JSON row.
 * Each try first waits for energy, then spends the earnings and only then presses start, so the
 * battle is fought with what was just bought. The player's state is not kept here but read from
 * `UserPlayModel::main()` when it is needed.
 */
#include "playtest/career/career.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/text/format.h"
#include "foundation/record/user_play_model.h"
#include "foundation/tables/static_data_manager.h"
#include "playtest/career/requests.h"
#include "playtest/career/spending.h"
#include "playtest/career/trial.h"
#include "playtest/game_driver.h"
#include "progression/controllers/user_play_controller.h"

namespace crystalhold {
namespace {

Json ReportItem(const EquipModel* item) {
    if (item == nullptr) return nullptr;
    return {{"id", item->equipId}, {"grade", item->grade}, {"level", item->level}};
}

// The `deck` key is created by the first tower written, so an empty deck leaves it out. A tower in
// the deck that the user does not own gets null in place of a level.
Json ReportLoadout(const UserPlayModel& user) {
    Json report{{"weapon", ReportItem(user.character.GetWeapon().get())},
                {"armor", ReportItem(user.character.GetBody().get())},
                {"talents", user.talents.size()},
                {"towersOwned", user.towerList.size()}};
    for (const int towerId : user.character.towers) {
        const auto tower = user.GetTowerById(towerId);
        // A tower that the tables lack is known by its id alone.
        const TowerStaticData* data = tower != nullptr ? tower->data() : nullptr;
        report["deck"][data != nullptr ? data->resource : Format("{0}", towerId)] =
            tower != nullptr ? Json(tower->level) : Json();
    }
    return report;
}

}  // namespace

Career::Career(GameDriver& game) : _game(game) {
    _game.WaitForLobby();
}

int Career::nextStage() {
    return UserPlayModel::main().stageProgress;
}

Json Career::ClearNextStage() {
    // Read once before the first try, so the row names the stage that was fought even if the win
    // moves the progress on.
    const int stageId = nextStage();
    const StageStaticData* stage = StaticDataManager::instance().GetStageData(stageId);
    if (stage == nullptr) throw std::runtime_error(Format("There is no stage {0}", stageId));

    Json waves = Json::array();
    double minutes = 0;
    for (int tries = 1; tries <= mostTries; ++tries) {
        WaitForEnergy(stage->cost);
        SpendEarnings(_game);
        _game.WaitFor("StartButton");
        _game.Tap("StartButton");

        const Trial trial = PlayBattle(_game);
        waves.push_back(trial.wave);
        // Summed unrounded over lost and won tries alike; only the report rounds.
        minutes += trial.minutes;
        if (!trial.won) continue;

        const UserPlayModel& user = UserPlayModel::main();
        return {{"stage", stageId},     {"tries", tries},
                {"waves", waves},       {"minutes", std::lround(minutes)},
                {"level", user.level},  {"loadout", ReportLoadout(user)},
                {"win", trial.ToJson()}};
    }
    throw std::runtime_error(Format("Stage {0} was lost every time, in the waves {1}", stageId, WriteJson(waves)));
}

void Career::WaitForEnergy(int cost) {
    // With a cost of 5 and 3 energy left, the clock moves on by two ticks. The stamina request
    // must follow the move, and the energy is read afresh after it, because the check below judges
    // what really came back.
    const int lacking = cost - UserPlayModel::main().energy;
    // Seconds, which a damaged cost can make too many for an int.
    if (lacking > 0) _game.MoveClock(static_cast<double>(lacking) * UserPlayModel::energyRevcoverTick);
    Complete(_game, UserPlayController::UpdateStamina());
    if (UserPlayModel::main().energy < cost) {
        throw std::runtime_error(Format("A try costs {0} energy, more than ever comes back", cost));
    }
}

}  // namespace crystalhold
