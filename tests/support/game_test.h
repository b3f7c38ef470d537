#pragma once

#include <optional>

#include <gtest/gtest.h>

#include "engine/io/temporary_folder.h"
#include "playtest/game_driver.h"
#include "support/captured_log.h"

namespace crystalhold {

/// A test of the whole game, with its shipped content and a data folder of its own. An unobserved error fails it.
class GameTest : public testing::Test, protected CapturedLog {
protected:
    /// Starts the game, or ends it and starts it again on the same save, and waits for the lobby.
    GameDriver& Launch() {
        LaunchToTitle().WaitForLobby();
        return game();
    }

    GameDriver& LaunchToTitle() {
        if (_game) def.device.now = _game->platform().device.now;
        Quit();
        def.game.dataDir = dataFolder.path();
        def.engine.assetOverrides = {assetFolder.path()};
        return _game.emplace(def);
    }

    void Quit() {
        if (_game) EXPECT_EQ(Log::unobservedCount(), 0) << testing::PrintToString(errors);
        _game.reset();
    }

    void TearDown() override { Quit(); }

    GameDriver& game() { return *_game; }

    GameDriverDef def;  ///< For the next launch.
    TemporaryFolder dataFolder;
    TemporaryFolder assetFolder;  ///< Files written here stand in for the baked ones at the next launch.

private:
    std::optional<GameDriver> _game;
};

}  // namespace crystalhold
