#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "foundation/record/reward.h"
#include "foundation/toasts/message_manager.h"

namespace crystalhold {

class Image;
class SetNumberImage;
class StageManager;
class Text;

/// One reward on the result screen. Either part may be absent.
class ItemSlot final : public Component {
public:
    Image* icon = nullptr;
    Text* countText = nullptr;

    void Init(const Reward& reward) const;
};

/// The end of a stage: its outcome, the rewards that it has granted, and the ways back to the lobby.
class BattleResultUI final : public Component {
public:
    GameObject* victoryImg = nullptr;
    GameObject* defeatImg = nullptr;

    // The wave reached is shown in each of these forms that is wired.
    SpriteFrames numSprites;        ///< By digit, for `levelNums`.
    std::vector<Image*> levelNums;  ///< The tens and the units.
    SetNumberImage* setNumberImage = nullptr;
    Text* waveText = nullptr;

    std::vector<ItemSlot*> itemSlots;
    std::vector<Reward> rewards;

    void Initialize(StageManager& stageMgr) { _stageMgr = &stageMgr; }

    /// `wave` counts from 1.
    void OpenVictory(int wave, const std::vector<Reward>& gained, const std::vector<Reward>& levelUpRewards);
    void OpenDefeated(int wave, const std::vector<Reward>& gained, const std::vector<Reward>& levelUpRewards);

    void SetRewards(const std::vector<Reward>& gained);
    void SetWaveNum(int wave) const;

    /// Does nothing once the doubling has begun, which goes to the lobby by itself.
    void BackToLobby() const;

    /// Goes to the lobby at once, whatever is under way.
    void BackToLobbyWithAD() const;

    /// Shows an ad, after which the rewards are granted a second time.
    void BackToLobbyWithAd();

private:
    void Open(bool victory, int wave, const std::vector<Reward>& gained, const std::vector<Reward>& levelUpRewards);
    Task<> DoubleRewards();

    StageManager* _stageMgr = nullptr;
    std::vector<Reward> _levelUpRewards;
    /// The toasts would hide its title; those that come of themselves, such as a save's reminder, wait for the lobby.
    std::optional<MessageManager::Hold> _toastHold;
    bool _gainedReward = false;
};

}  // namespace crystalhold
