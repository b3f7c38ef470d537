#pragma once

#include <optional>
#include <vector>

#include "battle/model/battle_upgrade.h"
#include "engine/core/component.h"
#include "foundation/toasts/message_manager.h"

namespace crystalhold {

class Image;
class LevelUpUI;
class StageManager;
class Text;

/// One card of the level-up panel, on the object that takes the tap.
class LevelUpItemSlot final : public Component {
public:
    Image* gradeImg = nullptr;  ///< The frame behind the icon.
    Image* iconImg = nullptr;
    Text* nameText = nullptr;  ///< Optional.
    Text* infoText = nullptr;
    Text* towerText = nullptr;  ///< What the tower does, on a card that offers a new one.

    void Initialize(LevelUpUI& parent) { _parent = &parent; }

    const BattleUpgrade& data() const { return _data; }
    void SetData(const BattleUpgrade& upgrade);

    void OnClick() const;

private:
    LevelUpUI* _parent = nullptr;
    BattleUpgrade _data;
};

/// The panel of a level-up choice. It hands the chosen upgrade to the stage, which closes it.
class LevelUpUI final : public Component {
public:
    std::vector<LevelUpItemSlot*> itemList;
    GameObject* randomTowerButton = nullptr;

    void Initialize(StageManager& stageMgr);

    bool isOpened() const { return _isOpened; }

    /// Stops the time, which the stage starts again. With nothing to offer it reports an empty choice at once.
    void Open(const std::vector<BattleUpgrade>& items);
    void Close();

    void OnClickItem(const LevelUpItemSlot& slot) const;
    void OnClickRandomTower() const;

private:
    void LogChoice(int upgradeIndex) const;

    StageManager* _stageMgr = nullptr;
    bool _isOpened = false;
    /// The toasts would hide the first card's words; those that come meanwhile, such as a save's, wait for the choice.
    std::optional<MessageManager::Hold> _toastHold;
};

}  // namespace crystalhold
