#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace crystalhold {

class Button;
class Image;
class SlotUI;
class Text;

/// What the item popup's two views share: a tile, a grade banner, and four buttons that each send a request. A button
/// sounds at the tap; the view redraws when the answer is in, whatever it was.
class ItemDetailUI : public Component {
public:
    SlotUI* equipSlot = nullptr;
    Image* popupGradeImage = nullptr;
    Text* popupGradeText = nullptr;
    Button* equipBtn = nullptr;
    Button* unequipBtn = nullptr;
    Button* upgradeBtn = nullptr;
    Button* upgradeAllBtn = nullptr;
    GameObject* requireGoldRoot = nullptr;
    Text* requireGoldText = nullptr;
    GameObject* topLevelObj = nullptr;  ///< Takes the gold's place when there is no next level.
    Color shortageColor;                ///< Of a price that the player cannot pay.

    // Each does nothing until the view has been given something to show.
    virtual void OnClickEquip() = 0;
    virtual void OnClickUnequip() = 0;
    virtual void OnClickUpgrade() = 0;
    virtual void OnClickUpgradeAll() = 0;

protected:
    virtual void Redraw() = 0;

    void ShowGrade(int grade);
    void ShowEquipped(bool equipped);

    /// One part of the next level's price, beside what the player has. A cost of 0 or less hides its box.
    void ShowCost(GameObject& box, Text& text, int owned, int cost) const;

    /// A change of the loadout closes the popup; after a level-up it stays open for the next.
    void ChangeLoadout(Task<> request);
    void LevelUp(Task<> request);

private:
    void OnEnable() override;

    Task<> RedrawAfter(Task<> request);
    Task<> CloseAfter(Task<> request);
};

}  // namespace crystalhold
