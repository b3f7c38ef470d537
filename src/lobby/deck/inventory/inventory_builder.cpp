/*
 * Builds the scrolling tile grids and the sort button. The grids differ in list type, tile shape
 * and tile builder, which TileList takes as parameters; it makes no tiles itself but leaves a
 * factory for the list.
 */
#include "lobby/deck/inventory/inventory_builder.h"

#include "foundation/look/widgets.h"
#include "lobby/deck/inventory/equip_list_ui.h"
#include "lobby/deck/inventory/tower_list_ui.h"
#include "lobby/widgets/slot_builder.h"
#include "lobby/widgets/slot_ui.h"

namespace crystalhold {
namespace {

template <class List>
Widget TileList(Widget view, Vec2 tileSize, decltype(EquipSlot)* buildTile) {
    const Widget grid = view.Scrolling().Grid(
        {.cellSize = tileSize, .spacing = {14, 18}, .columns = 5, .padding = {.bottom = 20, .top = 16}});

    // It hangs below the last row, so that only a list with room to spare shows it.
    Caption(grid, "deck_summon_hint", Inked(36).Colored(Theme::current().soft)).IgnoreLayout().Bottom(60, -110);

    // The factory runs after this function has returned, whenever the list needs another tile. It
    // therefore captures copies; references to these locals would dangle.
    view.Add<List>().slotTemplate = [grid, tileSize, buildTile]() -> SlotUI& {
        return buildTile(grid, "Tile", {.width = tileSize.x}).As<SlotUI>();
    };
    return view;
}

}  // namespace

// Items have square tiles, while a tower's height is its width times towerSlotAspect, so a width
// of 100 and an aspect of 1.2 would give 120.
Widget EquipList(Widget parent, std::string name, float tileWidth) {
    return TileList<EquipListUI>(parent.Child(std::move(name)), Vec2(tileWidth), EquipSlot);
}

Widget TowerList(Widget parent, std::string name, float tileWidth) {
    return TileList<TowerListUI>(parent.Child(std::move(name)), {tileWidth, tileWidth * towerSlotAspect}, TowerSlot);
}

Widget SortButton(Widget parent, std::string name) {
    const Widget button = SmallButton(parent, std::move(name), ButtonColor::Blue).Size(250, 92);
    const Widget face = Face(button).Row({.spacing = 4});
    Icon(face, "Icon/Sort", 52);
    Label(face, "Order", Outlined(34));
    return button;
}

}  // namespace crystalhold
