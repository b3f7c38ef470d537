#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "foundation/record/reward.h"

namespace crystalhold {

/// Drives the game's life: loads the player, asks for energy as it comes due, and switches between the lobby and the
/// battle. It lasts for the run.
class GameManager : public Component {
public:
    static constexpr bool runsEarly = true;

    static constexpr const char* battleScene = "BattleScene";

    /// The lobby of art version 1, 2 or 3.
    static std::string MainScene(int version);

    static GameManager* instance();

    /// Whether the player's record has been loaded.
    static bool init();
    static Task<> WaitForInit();

    /// Goes to the lobby of the current art version, where the rewards, granted already, fly into the currency bar.
    static void LoadMainScene(std::vector<Reward> rewards, const std::vector<Reward>& levelUpRewards);
    static void LoadMainScene(int version);

    /// The stage to play is chosen first.
    static void LoadBattleScene();

    /// The block is up while a stage is being started or ended; the start button is deaf meanwhile.
    static bool isBlockOpened();
    static void BlockOpen();
    static void BlockClose();

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override { _energyTimer.Reset(); }

    Task<> LoadPlayer();

    bool _init = false;
    bool _blockOpened = false;
    Task<> _energyTimer;
};

}  // namespace crystalhold
