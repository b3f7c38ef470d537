#pragma once

#include "engine/ui/widget.h"

// The parts of the battle screen, in the current art version. Each `screen` is a canvas that covers the screen.

namespace crystalhold {

class BattleInventoryUI;
class BattleResultUI;
class ControllerUI;
class IngameOptionUI;
class LevelUpUI;
class TopUI;

TopUI& BuildTopBar(Widget screen, IngameOptionUI& options);
ControllerUI& BuildStick(Widget screen);
BattleInventoryUI& BuildInventoryBar(Widget screen);
LevelUpUI& BuildLevelUpPanel(Widget screen);
BattleResultUI& BuildResultPanel(Widget screen);
IngameOptionUI& BuildBattleOptions(Widget screen);
void BuildDamageNumbers(GameObject& scene);

}  // namespace crystalhold
