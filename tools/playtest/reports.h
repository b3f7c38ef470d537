#pragma once

#include "engine/text/json.h"

// The answers of the commands that only look. docs/tools.md gives their formats.

namespace crystalhold {

Json ReportUi();
Json ReportState();
Json ReportResources();
Json ReportMemory();

}  // namespace crystalhold
