#pragma once

#include "progression/pipeline/controller_base.h"

namespace crystalhold {

/// The requests that open and return talents. A success raises the property event and closes the talent popup.
class TalentController : public ControllerBase {
public:
    static Task<> OpenTalent(int talentId);
    static Task<> CloseTalent(int talentId);
};

}  // namespace crystalhold
