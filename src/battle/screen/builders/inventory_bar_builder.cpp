/*
 * Builds the bar of tower slots at the bottom of the battle screen, along with the finger that
 * shows the drag in the tutorial. Each tile carries its slot component, and the pointer events on
 * the same tile pass clicks and drags to it. The bar's own component receives the finished slots
 * in row order, and then the finger.
 */
#include "battle/screen/battle_inventory_slot.h"
#include "battle/screen/battle_inventory_ui.h"
#include "battle/screen/builders/panel_builders.h"
#include "battle/screen/image_sequence.h"
#include "battle/screen/tutorial_finger.h"
#include "engine/ui/controls/pointer_events.h"
#include "foundation/look/widgets.h"

namespace crystalhold {
namespace {

constexpr int slotCount = 5;

ImageSequence* AddGainFlash(Widget tile) {
    // Hidden from the start, and hidden again by its own callback when the single run ends.
    const Widget picture = tile.Child("Flash").Size(340, 340).Picture().Tint(Theme::current().gold).Hidden();
    auto& flash = picture.Add<ImageSequence>();
    flash.sprites = UiFrames("Fx/Burst");
    flash.framePerSec = 16;
    flash.repeat = false;

    // Left active, it would play again whenever the bar comes back from a preview.
    flash.endCallback.Bind([picture] { picture.Hidden(); });
    return &flash;
}

BattleInventorySlot* AddSlot(Widget row, int index) {
    const Widget tile = Panel(row, "Inventory" + std::to_string(index), PanelStyle::Light).Size(164, 160);
    auto& slot = tile.Add<BattleInventorySlot>();
    slot.canvasGroup = tile.Group();
    slot.iconImg = tile.Child("Icon").Size(140, 140).Move(0, 6).Picture();
    slot.numText =
        Label(tile, "Count", Outlined(46).Aligned(anchor::right)).At(anchor::bottomRight, {-12, 8}, {120, 54});
    slot.effect = AddGainFlash(tile);

    auto& pointer = tile.Add<PointerEvents>();
    pointer.draggable = true;
    // Capturing the reference captures the slot it names and not the local name, so the callback
    // outlives this function. It must not outlive the slot, which sits on the same tile.
    pointer.onClick.Bind([&slot] { slot.OnClick(); });
    pointer.onBeginDrag.Bind([&slot] { slot.OnStartDrag(); });
    return &slot;
}

TutorialFinger* AddFinger(Widget bar) {
    // The stroke is turned and stretched to lead from the bar up onto the floor, and the hand is set upright again.
    constexpr float reach = 4;
    constexpr Vec2 fingertip{-17, 82};
    // The turn that points the stroke straight up: a stroke at 30 degrees needs 60 more.
    const float turn = 90 - AngleOf(TutorialFinger::stroke);

    const Widget origin = bar.Child("Tutorial").Size(0, 0).Rotate(turn).Scale(reach).Hidden();
    // Takes back both the turn and the stretch of the parent, so the hand keeps its own size while
    // its place follows the stretched stroke.
    const Widget center = origin.Child("Center").Size(0, 0).Rotate(-turn).Scale(1 / reach);
    // Shifts the picture the opposite way, so that the fingertip and not the middle of the icon
    // lies on the moving point.
    Icon(center, "Finger", 180).Move(-fingertip.x, -fingertip.y);

    auto& finger = origin.Add<TutorialFinger>();
    finger.center = center;
    return &finger;
}

}  // namespace

BattleInventoryUI& BuildInventoryBar(Widget screen) {
    // Any higher, and it would cover the nexus's bar.
    const Widget bar = Panel(SafeColumn(screen), "InventoryBar", PanelStyle::Dark)
                           .At(anchor::bottom, {0, 10}, {916, 208})
                           .BlockPointer();
    auto& inventory = bar.Add<BattleInventoryUI>();
    const Widget row = bar.Child("Slots").Inset({0, 8, 0, 0}).Row({.spacing = 12});
    // The index serves only for the tile's name; the order in `slots` is what ties a slot to its
    // place.
    for (int i = 0; i < slotCount; ++i) inventory.slots.push_back(AddSlot(row, i));
    inventory.tutorialFinger = AddFinger(bar);
    return inventory;
}

}  // namespace crystalhold
