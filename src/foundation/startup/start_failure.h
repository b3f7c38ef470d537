#pragma once

#include <exception>
#include <string>

namespace crystalhold {

/// Why the game cannot start, as the player reads it in the box that tells them: in their language, with the system's
/// reason, when the data folder or a save in it cannot be used, and then in English, as `what()` has it, since the
/// system's box may have no font for their script; otherwise, and when the texts cannot be read, in English alone,
/// since such a fault comes before the texts or is in them. Reads the texts itself, so it serves while the engine
/// lives, before any manager is up.
std::string StartFailureInPlayersWords(const std::exception& failure);

}  // namespace crystalhold
