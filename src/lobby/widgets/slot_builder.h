#pragma once

#include <string>

#include "engine/ui/widget.h"

// The lobby's tiles. Each converts to its SlotUI, and looks right from about 130 to 280 wide.

namespace crystalhold {

struct SlotDef {
    float width = 190;
    bool tappable = true;
    bool marksUse = true;  ///< Whether a worn item or a tower of the deck gets its mark.
};

/// A tower's tile is this many times as high as wide, for its bar of cards. The others are square.
inline constexpr float towerSlotAspect = 1.24f;

Widget EquipSlot(Widget parent, std::string name, const SlotDef& def = {});
Widget TowerSlot(Widget parent, std::string name, const SlotDef& def = {});

/// Takes no taps.
Widget RewardSlot(Widget parent, std::string name, float width);

}  // namespace crystalhold
