#pragma once

#include "engine/ui/widget.h"

namespace crystalhold {

/// Scrolling grids of five columns. Each converts to its list and to its ScrollView.
Widget EquipList(Widget parent, std::string name, float tileWidth);
Widget TowerList(Widget parent, std::string name, float tileWidth);

/// It converts to the text that names the current order.
Widget SortButton(Widget parent, std::string name);

}  // namespace crystalhold
