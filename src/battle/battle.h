#pragma once

namespace crystalhold {

/// Registers the battle scene and its templates for every art version, and connects the battle controls.
void RegisterBattle();

}  // namespace crystalhold
