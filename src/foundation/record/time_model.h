#pragma once

#include "engine/platform/application.h"
#include "engine/text/date_time.h"
#include "foundation/helpers/singleton.h"

namespace crystalhold {

/// The one clock of energy, ad cool-downs and the daily store. It is the device's, so it can jump either way.
class TimeModel : public Singleton<TimeModel> {
public:
    /// Now, in UTC.
    static DateTime GetTime() { return DateTime::FromSystemTime(Application::platform().now()); }
};

}  // namespace crystalhold
