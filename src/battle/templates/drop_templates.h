#pragma once

namespace crystalhold {

/// The gold and the experience that monsters leave.
void RegisterDropTemplates();

}  // namespace crystalhold
