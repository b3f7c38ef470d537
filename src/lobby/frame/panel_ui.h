#pragma once

#include "engine/core/component.h"

namespace crystalhold {

/// The base of the lobby's five panels. A panel whose tab is not selected is only hidden, and keeps running.
class PanelUI : public Component {
public:
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
};

/// The locked tab has nothing to show.
class ChallengePanelUI : public PanelUI {};

}  // namespace crystalhold
