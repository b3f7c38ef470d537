#pragma once

#include "engine/core/component.h"

namespace crystalhold {

/// Starts the social network's library and tells it that the game was opened. A failure is logged and not retried.
class SocialManager : public Component {
public:
    static SocialManager* Instance();

private:
    void Awake() override;
    void Start() override;

    static void OnInitComplete();
};

}  // namespace crystalhold
