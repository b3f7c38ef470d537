#pragma once

#include <optional>

#include "battle/model/battle_tower_inventory.h"
#include "engine/core/component.h"

namespace crystalhold {

class BattleInventoryUI;
class CanvasGroup;
class Image;
class ImageSequence;
class Text;

/// One kind of tower in the inventory bar, with the number of them that wait.
class BattleInventorySlot final : public Component {
public:
    CanvasGroup* canvasGroup = nullptr;
    Image* iconImg = nullptr;
    Text* numText = nullptr;
    ImageSequence* effect = nullptr;  ///< The flash of a gain.

    void Initialize(BattleInventoryUI& parent) { _parent = &parent; }

    const std::optional<BattleTowerItem>& data() const { return _tower; }
    bool hasTowerToPlace() const { return _tower && _tower->num > 0; }

    /// Without an item the slot is hidden.
    void SetData(std::optional<BattleTowerItem> item);
    void PlayGainTowerEffect() const;

    /// Each starts a build preview, if a tower waits.
    void OnClick() const;
    void OnStartDrag() const;

private:
    BattleInventoryUI* _parent = nullptr;
    std::optional<BattleTowerItem> _tower;
};

}  // namespace crystalhold
