#pragma once

namespace crystalhold {

/// The fifteen towers with their previews, shots, area objects and effects.
void RegisterTowerTemplates();

// The parts of the above.
void RegisterMeleeTowerTemplates();
void RegisterRangedTowerTemplates();
void RegisterSupportTowerTemplates();
void RegisterTowerShotTemplates();
void RegisterTowerEffectTemplates();

}  // namespace crystalhold
