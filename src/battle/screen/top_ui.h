#pragma once

#include "engine/core/component.h"

namespace crystalhold {

class BattlePlayer;
class StageManager;

/// The top bar: the wave, the hero's level and experience, and the speed button.
class TopUI final : public Component {
public:
    /// Where collected drops fly to.
    GameObject* topUIRoot = nullptr;

    void Initialize(StageManager& stageMgr);
    void UpdateGameSpeedButton();

    /// Both are called in every frame.
    void SetWave(int wave);
    void SetPlayerInfo(const BattlePlayer& player);
};

}  // namespace crystalhold
