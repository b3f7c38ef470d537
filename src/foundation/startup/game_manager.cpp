/*
 * Loads the player's record once for the run, then serves scene changes and a once-a-second energy
 * check. Awake starts the load and _init marks its end, which other code can await through
 * WaitForInit. The static methods that need the manager's state cope with there being no manager:
 * init() and isBlockOpened() answer false, and the block calls do nothing. Rewards to show in the
 * lobby are carried over the scene change by a detached task.
 */
#include "foundation/startup/game_manager.h"

#include "engine/core/live.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/links/lobby_reactions.h"
#include "foundation/links/player_requests.h"
#include "foundation/record/time_model.h"
#include "foundation/record/user_play_model.h"
#include "foundation/startup/login_controller.h"

namespace crystalhold {
namespace {

constexpr std::string_view mainSceneStem = "MainScene";

// A substring match, so MainScene1, MainScene2 and MainScene3 all count as the lobby.
bool IsInLobby() {
    return Scenes::activeName().find(mainSceneStem) != std::string::npos;
}

bool IsEnergyDue(const UserPlayModel& user) {
    if (!user.isLoaded || user.energy >= user.maxEnergy()) return false;

    // A last recovery in the future is due too: the request moves it to now.
    const double elapsed = (TimeModel::GetTime() - user.energyLastRecoverAt).totalSeconds();
    // Exactly one tick is not yet due; the elapsed time must exceed it.
    return elapsed < 0 || elapsed > UserPlayModel::energyRevcoverTick;
}

Task<> RunEnergyTimer() {
    while (true) {
        co_await Delay(1);
        // An exception that left the loop would end the timer, so it is logged and the next second
        // tries again.
        try {
            if (IsEnergyDue(UserPlayModel::main())) PlayerRequests::instance().UpdateStamina();
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
}

// Takes the list by value, since it waits across the scene load and outlives the caller's vectors.
Task<> DropRewardsInLobby(std::vector<Reward> rewards) {
    co_await WaitUntil([] { return LobbyReactions::instance().canDropRewards(); });
    for (const Reward& reward : rewards) LobbyReactions::instance().DropReward(reward);
}

}  // namespace

std::string GameManager::MainScene(int version) {
    return std::string(mainSceneStem) + std::to_string(version);
}

GameManager* GameManager::instance() {
    return Live<GameManager>::Get();
}

bool GameManager::init() {
    return instance() != nullptr && instance()->_init;
}

Task<> GameManager::WaitForInit() {
    co_await WaitUntil(&init);
}

void GameManager::LoadMainScene(std::vector<Reward> rewards, const std::vector<Reward>& levelUpRewards) {
    LoadMainScene(static_cast<int>(AssetLoader::Version()));
    rewards.insert(rewards.end(), levelUpRewards.begin(), levelUpRewards.end());
    Detach(DropRewardsInLobby(std::move(rewards)));
}

void GameManager::LoadMainScene(int version) {
    AudioManager::SetBGM(AudioManager::lobbyMusic);
    Scenes::Load(MainScene(version));
}

void GameManager::LoadBattleScene() {
    Scenes::Load(battleScene);
}

bool GameManager::isBlockOpened() {
    return instance() != nullptr && instance()->_blockOpened;
}

void GameManager::BlockOpen() {
    if (GameManager* manager = instance()) manager->_blockOpened = true;
}

void GameManager::BlockClose() {
    if (GameManager* manager = instance()) manager->_blockOpened = false;
}

void GameManager::Awake() {
    if (Live<GameManager>::ClaimForRun(*this)) StartTask(LoadPlayer());
}

void GameManager::OnEnable() {
    // Kept in a member so that OnDisable can drop it.
    _energyTimer = RunEnergyTimer();

    // A battle can end paused or at fast speed, and may still set its speed until its scene is gone.
    Listen(Scenes::onActiveChanged(), [] {
        if (IsInLobby()) Time::SetTimeScale(1);
    });
}

void GameManager::Start() {
    Application::SetTargetFrameRate(60);
    AssetLoader::SetLoaded();

    // A scene that is neither the battle nor a lobby leaves the music as it is.
    if (Scenes::activeName() == battleScene) {
        AudioManager::SetBGM(AudioManager::battleMusic);
    } else if (IsInLobby()) {
        AudioManager::SetBGM(AudioManager::lobbyMusic);
    }
}

Task<> GameManager::LoadPlayer() {
    co_await PlayerRequests::instance().LoadPlayData(LoginController::instance().userId);
    // Reached only when the load has finished without throwing; until then WaitForInit keeps its
    // callers waiting.
    _init = true;
}

}  // namespace crystalhold
