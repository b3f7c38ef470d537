#pragma once

namespace crystalhold {

/// Registers the lobby scene of each art version, and connects the lobby's reactions.
void RegisterLobby();

}  // namespace crystalhold
