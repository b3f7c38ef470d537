#pragma once

#include <array>

#include "engine/core/component.h"

namespace crystalhold {

class BattlePlayer;
class Image;
class SetNumberImage;
class StageManager;
class Text;
struct Sprite;

/// The top bar: the wave, the hero's level and experience, and the speed button.
class TopUI final : public Component {
public:
    // The wave and the level are each shown by digit pictures or, without those, by a text.
    Text* waveText = nullptr;
    SetNumberImage* waveNumber = nullptr;
    Text* levelText = nullptr;
    SetNumberImage* levelNumber = nullptr;

    /// Where collected drops fly to.
    GameObject* topUIRoot = nullptr;

    Text* expText = nullptr;

    /// A filled image is filled; any other gets its share of `expBarWidthMax` as its width.
    Image* expImg = nullptr;
    int expBarWidthMax = 0;

    // The speed button says its speed in the text or, without one, by the sprite of its picture.
    GameObject* gameSpeedUpRoot = nullptr;
    Image* gameSpeedUpBtn = nullptr;
    std::array<const Sprite*, 2> gameSpeedUpSprite{};  ///< Normal, fast.
    Text* gameSpeedUpText = nullptr;

    /// Sets the normal speed and hides the speed button.
    void Initialize(StageManager& stageMgr);

    /// Shows the speed button to a player who has the talent for it.
    void UpdateGameSpeedButton() const;

    /// Both are called in every frame.
    void SetWave(int wave) const;
    void SetPlayerInfo(const BattlePlayer& player) const;

    void OnClickSpeedUp();

private:
    void ShowExpBar(int exp, int maxExp) const;

    bool _isSpeedUp = false;
    StageManager* _stageMgr = nullptr;
};

}  // namespace crystalhold
