#pragma once

#include "engine/ui/widget.h"

namespace crystalhold {

class VolumePopup;

/// Adds the rows for music and effects, 300 high in all, and wires `popup` to them.
Widget VolumeRows(Widget parent, VolumePopup& popup);

}  // namespace crystalhold
