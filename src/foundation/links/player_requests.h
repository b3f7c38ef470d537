#pragma once

#include "engine/core/task.h"
#include "foundation/links/link.h"
#include "foundation/record/property_type.h"

namespace crystalhold {

/// What the start-up, the energy timer and the record ask of the progression services.
class PlayerRequests : public Link<PlayerRequests> {
public:
    /// Ends when the client copy of the record is installed.
    virtual Task<> LoadPlayData(int /*userId*/) { co_return; }

    // Both are only queued: their results reach the client copy in a later frame.
    virtual void UpdateStamina() {}
    virtual void GainProperty(PropertyType /*property*/, int /*index*/, int /*value*/) {}
};

}  // namespace crystalhold
