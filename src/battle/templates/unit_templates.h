#pragma once

namespace crystalhold {

/// The hero with his weapons, the nexus, the monsters, their shots, and the general hit and status effects.
void RegisterUnitTemplates();

}  // namespace crystalhold
