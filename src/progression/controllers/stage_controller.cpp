/*
 * Sends the start, the end and the wave rewards of a stage to StageService, and logs or announces
 * those that succeed. Starting and ending keep the game's block flag up through Block, while a
 * wave reward leaves it alone.
 */
#include "progression/controllers/stage_controller.h"

#include "foundation/helpers/event_notification.h"
#include "foundation/services/analytics/analytics_manager.h"
#include "foundation/startup/game_manager.h"
#include "progression/services/stage_service.h"

namespace crystalhold {
namespace {

/// Keeps the block flag up for as long as it lives.
struct Block {
    Block() { GameManager::BlockOpen(); }
    // A copy would lower the flag a second time for a single raise, so copying is ruled out.
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
    ~Block() { GameManager::BlockClose(); }
};

}  // namespace

Task<bool> StageController::StartStage(int stageId) {
    const auto finish = [stageId](const ResponseBase& res) {
        if (res.state) AnalyticsManager::LogEvent(LogEventName::ingame_start, {{"stage_index", stageId}});
        return res.state;
    };
    // Block is given as a type, so that its lifetime is left to Request. A local one would be
    // destroyed as soon as this method returned its task.
    return Request<Block>([=](UserPlayModel& user) { return StageService::StartStage(user, stageId); }, finish);
}

Task<StageController::EndStageResult> StageController::EndStage(int stageId, int gainedGold, int wave, int level,
                                                                bool clear) {
    // The level is left out here: it goes into the analytics event and plays no part in the
    // service's work.
    const auto serve = [=](UserPlayModel& user) {
        return StageService::EndStage(user, stageId, gainedGold, wave, clear);
    };
    const auto finish = [=](const StageService::EndStageResponse& res) -> EndStageResult {
        // A failed end answers a default result and logs nothing.
        if (!res.state) return {};
        AnalyticsManager::LogEvent(
            LogEventName::ingame_end,
            {{"stage_index", stageId}, {"wave", wave}, {"level", level}, {"is_clear", clear ? 1 : 0}});
        return {true, res.rewards, res.levelUpRewards};
    };
    return Request<Block>(serve, finish);
}

Task<> StageController::GainStageWaveReward(int stageId, int index) {
    const auto finish = [](const ResponseBase& res) {
        if (!res.state) return;
        DropRewards(res);
        EventNotification::NotifyPropertyChanged();
    };
    return Request([=](UserPlayModel& user) { return StageService::GainStageWaveReward(user, stageId, index); },
                   finish);
}

void StageController::OpenAllStage() {
    // Goes straight to the service, without a request, so there is nothing to await and no event
    // is raised here.
    StageService::OpenAllStage();
}

}  // namespace crystalhold
