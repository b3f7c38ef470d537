#pragma once

namespace crystalhold {

/// One template for each `resource` of the table "Monster".
void RegisterMonsterTemplates();

}  // namespace crystalhold
