/*
 * Builds the deck tab from top to bottom: the hero between two worn items, the row of deck towers,
 * and the inventory with its two lists. `BuildDeckTab` adds the `EquipPanelUI` first, and each
 * helper then stores the widgets it makes in that panel's fields, so the panel can fill them later
 * without searching the scene. The click handlers refer to the same panel, which sits on the tab's
 * page.
 */
#include "lobby/deck/deck_tab_builder.h"

#include "engine/text/format.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/look/widgets.h"
#include "foundation/record/character_model.h"
#include "lobby/deck/equip_panel_ui.h"
#include "lobby/deck/inventory/equip_list_ui.h"
#include "lobby/deck/inventory/inventory_builder.h"
#include "lobby/deck/inventory/tower_list_ui.h"
#include "lobby/widgets/sequence_animators.h"
#include "lobby/widgets/slot_builder.h"
#include "lobby/widgets/slot_ui.h"

namespace crystalhold {
namespace {

// Shared by the deck's slots and both inventory lists, so that a tower has the same tile size in
// each place.
constexpr float tileWidth = 182;

/// A worn item beside the hero, over the stat that it gives.
struct WornItem {
    Widget slot;
    Widget placeholder;
    Widget stat;
};

// Places the slot 62 above the middle of `place` and the stat 94 below it. The placeholder is a
// child of the slot and moves with it.
WornItem BuildWornItem(Widget place, std::string name, std::string_view placeholder, PropertyType stat) {
    const Widget slot = EquipSlot(place, std::move(name), {.width = 210, .marksUse = false}).Move(0, 62);
    const Widget counter = Counter(place, "Stat", AssetLoader::LoadPropertyIcon(stat), {230, 72}).Move(0, -94);
    return {slot, Icon(slot, placeholder, 130), counter};
}

void BuildHero(Widget area, EquipPanelUI& panel) {
    Pulsing(Icon(area, "Fx/Glow", 560).Tint(Theme::current().gem.WithAlpha(0.4f)), 1.1f, 4);
    const Widget hero = Animated(area.Child("Hero").Size(385, 420), "Hero/Figure", 0.12f);
    // The clip named "Event" swells the hero to 1.07 by 0.1 seconds and is back at 1 by 0.3. It
    // sits on the area but scales the hero's own object.
    panel.animator =
        area.Animate("Event", {{AnimationTrack::Scale(hero.object(), {{0, 1}, {0.1f, 1.07f}, {0.3f, 1}})}});

    const WornItem weapon =
        BuildWornItem(area.Child("Weapon").Left(260, 50), "WeaponSlot", "Empty/Weapon", PropertyType::ATK);
    panel.weaponSlot = weapon.slot;
    panel.weaponEmtpyIcon = weapon.placeholder;
    panel.attackText = weapon.stat;

    const WornItem body =
        BuildWornItem(area.Child("Body").Right(260, 50), "BodySlot", "Empty/Armour", PropertyType::HP);
    panel.bodySlot = body.slot;
    panel.bodyEmptyIcon = body.placeholder;
    panel.hpText = body.stat;
}

void BuildDeck(Widget shelf, EquipPanelUI& panel) {
    const Widget row = shelf.Child("Towers").Inset({0, 26, 0, 20}).Row({.spacing = 14});
    // Slots are added in index order, so a slot's place in `towerSlotList` is its number in the
    // deck.
    for (int index = 0; index < CharacterModel::deckSize; ++index) {
        panel.towerSlotList.push_back(
            TowerSlot(row, Format("DeckSlot{0}", index), {.width = tileWidth, .marksUse = false}));
    }

    // A child of the shelf, not of the row, so the row's layout does not count it as another slot.
    const Widget hint = Panel(shelf, "SwapHint", PanelStyle::Paper).At(anchor::top, {0, 82}, {760, 100});
    hint.Child("Tail").At(anchor::bottom, {0, -22}, {56, 36}).Picture(UiSprite("Panel/BubbleTail"));
    Caption(hint, "deck_swap_hint", Inked(42)).Inset({32, 24, 32, 12});
    panel.swapHint = Bobbing(hint, 6, 1).Hidden();
}

/// One half of the switch between the lists. Answers what shows while it is the chosen one.
Widget ListTab(Widget bar, std::string name, std::string key, EquipPanelUI& panel, bool isEquip) {
    // `OnClickInventoryType` is not told which list to show, so a tap on the tab already chosen
    // must be ignored here.
    const Widget tab = bar.Child(std::move(name)).Width(244).Sliced(UiSprite("Panel/Tab")).OnClick([&panel, isEquip] {
        if (panel.isEquip() != isEquip) panel.OnClickInventoryType();
    });
    const Widget chosen = tab.Child("Chosen").Sliced(UiSprite("Panel/TabSelected"));
    Caption(tab, std::move(key), Outlined(38)).Inset({24, 22, 24, 16});
    return chosen;
}

void BuildInventory(Widget area, EquipPanelUI& panel) {
    const Widget bar = area.Child("Bar").Top(116).Inset(26, 0).Row({.spacing = 4});
    // The equipment tab starts as the chosen one, and below the tower list starts hidden. These
    // two must agree with each other and with what `isEquip` first answers.
    panel.equipOnObj = ListTab(bar, "ShowEquipment", "deck_equipment", panel, true);
    panel.towerOnObj = ListTab(bar, "ShowTowers", "deck_towers", panel, false).Hidden();
    // Has no width of its own: it parts the tabs from the merge and sort buttons.
    bar.Child("Gap");

    const Widget merge = SmallButton(bar, "OpenMerge", ButtonColor::Purple).Size(230, 92).Move(-6, 10);
    Icon(Face(merge).Row({.spacing = 4}), "Icon/Merge", 52);
    Caption(Face(merge), "merge_action", Outlined(36));
    panel.mergeObj = merge.OnClick(EquipPanelUI::OnClickMerge);
    panel.sortText = SortButton(bar, "SortButton").Move(0, 10).OnClick(panel, &EquipPanelUI::OnClickSort);

    // The panel starts at 104 under a bar of 116, so the two overlap by 12 and the tabs join the
    // panel.
    const Widget lists =
        Panel(area, "Lists", PanelStyle::Dark).Inset({.top = 104}).Child("Window").Inset({12, 30, 12, 12});
    panel.equipListUI = EquipList(lists, "EquipList", tileWidth);
    panel.towerListUI = TowerList(lists, "TowerList", tileWidth).Hidden();
}

}  // namespace

PanelUI& BuildDeckTab(const TabSlot& tab) {
    auto& panel = tab.page.Add<EquipPanelUI>();
    // The hero and the deck take 410 and 286, which with two gaps of 14 makes 724 before padding.
    // The inventory is given no height.
    const Widget column = tab.page.Column({.spacing = 14, .padding = {20, 4, 20, 16}});
    BuildHero(column.Child("Loadout").Height(410), panel);
    BuildDeck(Panel(column, "Deck", PanelStyle::Light).Height(286), panel);
    BuildInventory(column.Child("Inventory"), panel);
    return panel;
}

}  // namespace crystalhold
