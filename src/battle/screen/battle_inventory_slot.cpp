/*
 * Shows one stack of waiting towers and passes presses on to the inventory bar. SetData replaces
 * everything on display; the click and drag handlers then work from the item it stored. Initialize
 * has to come before any press, since the handlers go through the parent.
 */
#include "battle/screen/battle_inventory_slot.h"

#include <fmt/format.h>

#include "battle/screen/battle_inventory_ui.h"
#include "battle/screen/image_sequence.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/assets/asset_loader.h"

namespace crystalhold {

void BattleInventorySlot::SetData(std::optional<BattleTowerItem> item) {
    _tower = item;
    object().SetActive(item.has_value());
    if (!item) return;

    iconImg->sprite = AssetLoader::LoadTowerIcon(item->towerId);
    numText->SetText(fmt::format("x{}", item->num));
    // A stack of zero stays visible but dimmed, which is why the press handlers check the number
    // again.
    canvasGroup->alpha = hasTowerToPlace() ? 1 : 0.5f;
    // Every refresh ends the flash, so a gain has to be played after the data is set.
    effect->object().SetActive(false);
}

void BattleInventorySlot::PlayGainTowerEffect() const {
    effect->object().SetActive(true);
}

void BattleInventorySlot::OnClick() const {
    if (_tower && _tower->num > 0) _parent->OnClickItem(*_tower);
}

void BattleInventorySlot::OnStartDrag() const {
    if (_tower && _tower->num > 0) _parent->StartDrag(*_tower);
}

}  // namespace crystalhold
