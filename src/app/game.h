#pragma once

#include <filesystem>
#include <string_view>

namespace crystalhold {

struct GameOptions {
    std::filesystem::path dataDir;  ///< Where the save lives. Without one, nothing outlasts the run.
    int artVersion = 3;             ///< 1, 2 or 3.
    bool debugConsole = false;
};

std::string_view GameVersion();

/// Puts the game together on the running Engine and asks for its title screen, which the next frame loads.
/// Throws std::runtime_error, with a line fit for the player, when the game cannot run.
void StartGame(const GameOptions& options);

}  // namespace crystalhold
