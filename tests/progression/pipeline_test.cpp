/*
 * Tests the queue that the controllers' requests pass through: their order, the moment of saving,
 * and what remains when a caller is destroyed, the engine stops or a handler throws. Requests are
 * started without waiting, then the game is run for a frame or until the queue is empty. A restart
 * shows what reached the save.
 */
#include <stdexcept>

#include "engine/core/game_object.h"
#include "foundation/helpers/event_notification.h"
#include "foundation/links/lobby_reactions.h"
#include "foundation/startup/game_manager.h"
#include "progression/controllers/character_controller.h"
#include "progression/controllers/equip_controller.h"
#include "progression/controllers/stage_controller.h"
#include "progression/controllers/tower_controller.h"
#include "progression/controllers/user_play_controller.h"
#include "progression_test.h"

namespace crystalhold {
namespace {

using testing::ElementsAre;
using PipelineTest = ProgressionTest;

struct Panel : Component {
    Task<> Summon(bool* resumed) {
        // The coroutine goes with its destroyed panel, so the flag stays false although the
        // request itself is carried out.
        co_await TowerController::GachaTower(1);
        *resumed = true;
    }
};

TEST_F(PipelineTest, RequestsRunInCallOrderAndAreSavedWhenTheQueueDrains) {
    const std::string before = Stored("UserData");
    Detach(CharacterController::UnequipTower(1));
    Detach(CharacterController::UnequipTower(0));
    Detach(CharacterController::EquipTower(1));
    EXPECT_TRUE(ControllerBase::IsProcessing());
    EXPECT_EQ(server().character.towers.size(), 5);

    game->RunFrames(1);
    // A single frame completes the first request alone, and the stored record stays old while
    // others wait.
    EXPECT_THAT(client().character.towers, ElementsAre(0, 2, 3, 4));
    EXPECT_EQ(Stored("UserData"), before);

    Settle();
    EXPECT_THAT(client().character.towers, ElementsAre(2, 3, 4, 1));
    EXPECT_EQ(Stored("UserData"), LocalDummyServer::GetSaveData());
}

TEST_F(PipelineTest, ARequestOutlivesItsCaller) {
    bool resumed = false;
    for (int caller = 0; caller < 2; ++caller) {
        Panel& panel = GameObject::Create("Panel").Add<Panel>();
        panel.StartTask(panel.Summon(&resumed));
        panel.object().Destroy();
    }
    Settle();
    EXPECT_FALSE(resumed);

    Restart();
    EXPECT_EQ(client().dia, 0);
}

TEST_F(PipelineTest, StoppingTheEngineInMidBurstKeepsWhatWasDoneAndHalfOfNothing) {
    Given(R"({"dia":150})");
    // Three requests at 50 each: one is complete after a frame, 150 - 50 = 100, and the restart
    // drops the other two together with their payment.
    for (int request = 0; request < 3; ++request) Detach(EquipController::GachaEquip(1));
    game->RunFrames(1);
    Restart();

    EXPECT_EQ(client().dia, 100);
    EXPECT_EQ(client().equipList.size(), 2);
}

TEST_F(PipelineTest, AnExceptionReachesTheCallerAndTheQueueMovesOn) {
    Subscription fault = EventNotification::OnTowerChanged().Subscribe([] { throw std::runtime_error("redraw"); });
    Task<> failing = CharacterController::UnequipTower(0);
    // Queued behind the failing request, so once this one is done the other has ended too, and its
    // exception waits to be taken.
    Await(UserPlayController::GainPropertyAsync(PropertyType::Gold, 0, 1));
    EXPECT_THROW(failing.TakeResult(), std::runtime_error);

    Restart();
    EXPECT_EQ(client().gold, 1001);
    // The exception came from the announcement, after the tower had been taken out, so the change
    // stands and is saved.
    EXPECT_EQ(client().character.towers.size(), 4);
}

TEST_F(PipelineTest, TheBlockIsUpFromAStageRequestsTurnUntilItEndsInAnyWay) {
    struct BrokenLobby : LobbyReactions {
        void OpenEnergyPopup() override { throw std::runtime_error("popup"); }
    };
    LobbyReactions::Connect(std::make_unique<BrokenLobby>());
    GameObject::Create("Game").Add<GameManager>();

    // Nothing else is queued, so the request gets its turn within this call and the block is up
    // before a frame has run.
    Task<bool> start = StageController::StartStage(0);
    EXPECT_TRUE(GameManager::isBlockOpened());
    EXPECT_THROW(Await(std::move(start)), std::runtime_error);
    EXPECT_FALSE(GameManager::isBlockOpened());
}

}  // namespace

}  // namespace crystalhold
