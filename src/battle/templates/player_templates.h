#pragma once

namespace crystalhold {

/// The hero, the skins of his five weapons, and the nexus.
void RegisterPlayerTemplates();

}  // namespace crystalhold
