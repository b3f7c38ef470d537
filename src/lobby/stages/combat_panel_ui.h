#pragma once

#include "lobby/frame/panel_ui.h"

namespace crystalhold {

class Image;
class Text;
class WaveBonus;

/// The stage select. It opens on the furthest stage that may be played; later ones can be looked at, but are locked.
class CombatPanelUI : public PanelUI {
public:
    Image* mapImg = nullptr;
    Text* mapNameText = nullptr;
    Text* costText = nullptr;
    GameObject* startButton = nullptr;
    GameObject* alertObj = nullptr;  ///< Takes the start button's place on a locked stage.
    GameObject* lockObj = nullptr;   ///< On the picture of a locked stage.
    GameObject* leftButton = nullptr;
    GameObject* rightButton = nullptr;
    WaveBonus* waveBonus = nullptr;

    void OnActivate() override;
    void UpdateUI() const;

    void OnClickLeft();
    void OnClickRight();
    static void OnClickOption();

    /// Asks to start the stage, or says in a toast what the loadout lacks.
    void GameStart();

private:
    void ShowStage(int stage);
    Task<> StartStage(int stage);

    int _currentStage = 0;
    int _maxStage = 0;
    bool _starting = false;  ///< A start waits its turn among the requests, or is being answered.
};

}  // namespace crystalhold
