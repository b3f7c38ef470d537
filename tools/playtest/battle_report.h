#pragma once

#include "engine/text/json.h"

namespace crystalhold {

/// The running battle, with its living monsters only; null when there is none. Positions are world units.
Json ReportBattle();

}  // namespace crystalhold
