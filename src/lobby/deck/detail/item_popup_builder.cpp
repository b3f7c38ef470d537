/*
 * Builds the widget tree of the popup for an owned item or tower and stores its parts in the
 * fields of the views that fill them later. BuildItemPopup makes the frame, then puts one detail
 * column for each view into the same body. Both columns start with BuildHeader and end with
 * BuildActions, and differ in the middle: option lines for an item, upgrade slots with an
 * explaining bubble for a tower. Nothing here reads the player's record, so the texts and pictures
 * that depend on it stay unset until a view is given its model.
 */
#include "lobby/deck/detail/item_popup_builder.h"

#include "battle/model/constants.h"
#include "engine/text/format.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/look/popup.h"
#include "foundation/record/equip_model.h"
#include "lobby/deck/detail/equip_detail_ui.h"
#include "lobby/deck/detail/item_info_popup_ui.h"
#include "lobby/deck/detail/tower_detail_ui.h"
#include "lobby/deck/detail/tower_upgrade_slot_ui.h"
#include "lobby/widgets/keep_inside.h"
#include "lobby/widgets/slot_builder.h"
#include "lobby/widgets/slot_ui.h"

namespace crystalhold {
namespace {

// The width also shapes what surrounds the tile: the words beside it start at 240 + 40 = 280, and
// the header is 240 high for an item and 240 * towerSlotAspect for a tower.
constexpr SlotDef portrait{.width = 240, .tappable = false, .marksUse = false};

/// The themes' own reds are too dark to be read on a pill.
constexpr Color paleRed = Color::Hex(0xFF7A70);

/// Puts the name and the description beside the tile. Answers the box of the main stat.
Widget BuildHeader(const PopupFrame& popup, Widget header, Widget tile, ItemDetailUI& view) {
    // Both detail views are handed the same title to draw the grade on. That works because the
    // popup activates one of them at a time.
    view.popupGradeImage = popup.title;
    view.popupGradeText = popup.title;
    // The tile's own size is passed back in, so that this moves it to the corner without resizing
    // it.
    view.equipSlot = tile.At(anchor::topLeft, {8, 0}, tile.rect().sizeDelta);

    const Widget words = header.Child("Words").Inset({.left = portrait.width + 40});
    view.equipSlot->nameText = Label(words, "Name", Outlined(54).Aligned(anchor::left)).Top(68);
    const TextStyle description = Inked(34).Colored(Theme::current().soft).Aligned(anchor::topLeft);
    view.equipSlot->descText = Label(words, "Description", description).Inset({.bottom = 76, .top = 74});
    return Counter(words, "Stat", AssetLoader::LoadPropertyIcon(PropertyType::ATK), {280, 70}).Bottom(70).Left(280);
}

// The caption for the top level has the same width of 410. Two such entries and the gap of the row
// take 410 + 28 + 410 = 848, which fits into the popup's 960.
Widget CostBox(Widget price, std::string name, PropertyType type) {
    return Counter(price, std::move(name), AssetLoader::LoadPropertyIcon(type), {410, 72});
}

/// Adds the price and the four buttons. Answers the row of the price, which starts with the gold.
Widget BuildActions(Widget column, ItemDetailUI& view, std::string equipKey, std::string unequipKey) {
    // The row is answered so that the caller can append the second price, scrolls or cards, behind
    // the gold and the caption for the top level.
    const Widget price = column.Child("Price").Height(72).Row({.spacing = 28});
    const Widget gold = CostBox(price, "Gold", PropertyType::Gold);
    view.requireGoldRoot = gold;
    view.requireGoldText = gold;
    view.topLevelObj = Caption(price, "item_top_level", Outlined(40).Colored(Theme::current().gold)).Width(410);
    view.shortageColor = paleRed;

    const auto button = [](Widget row, std::string name, ButtonColor color, std::string key) {
        const Widget made = TextButton(row, std::move(name), color, std::move(key), 48);
        made.Add<Button>();
        return made;
    };
    const Widget levels = column.Child("Levels").Height(136).Row({.spacing = 20});
    view.upgradeBtn = button(levels, "LevelUp", ButtonColor::Green, "item_level_up");
    view.upgradeAllBtn = button(levels, "LevelUpMax", ButtonColor::Blue, "item_level_up_max");

    // Unlike the levels above, this box lays out no row. Its two buttons are alternatives, since
    // an item or tower is either in the loadout or not.
    const Widget loadout = column.Child("Loadout").Height(144).Width(520);
    view.equipBtn = button(loadout, "Equip", ButtonColor::Gold, std::move(equipKey));
    view.unequipBtn = button(loadout, "Unequip", ButtonColor::Red, std::move(unequipKey));
    return price;
}

// Adds one line per tier, from 0 up to and including maxGrade, so a maxGrade of 4 would give five
// lines. Each pass appends once to both lists, which makes the tier the index into either; an
// extra or skipped append would shift the locks against the texts.
void BuildOptions(Widget well, EquipDetailUI& view) {
    well.Column({.spacing = 4, .padding = {22, 14, 22, 14}});
    for (int tier = 0; tier <= EquipModel::maxGrade; ++tier) {
        const Widget line = well.Child(Format("Option{0}", tier));
        const Widget badge = line.Child("Tier").At(anchor::left, {}, {72, 72}).Picture(AssetLoader::LoadGradeUI(tier));
        Icon(badge, "Icon/Star", 44);
        const Widget lock = Panel(badge, "Locked", PanelStyle::White).Tint(Theme::current().ink.WithAlpha(0.55f));
        lock.As<Image>().borderScale = 0.5f;
        Icon(lock, "Icon/Lock", 56);
        // The list holds the lock that covers the badge, not the badge, so hiding an entry
        // uncovers the picture of its tier.
        view.upgradeIconList.push_back(lock);
        view.upgradeTextList.push_back(Label(line, "Text", Outlined(36).Aligned(anchor::left)).Inset({.left = 94}));
    }
}

EquipDetailUI& BuildEquipDetail(const PopupFrame& popup) {
    const Widget column = popup.body.Child("EquipDetail").Column({.spacing = 20});
    auto& view = column.Add<EquipDetailUI>();

    const Widget header = column.Child("Header").Height(portrait.width);
    const Widget stat = BuildHeader(popup, header, EquipSlot(header, "Tile", portrait), view);
    view.equipSlot->mainStatText = stat;
    // An item keeps the icon as well as the text of its stat. A tower keeps the text alone and
    // stays with the attack icon that BuildHeader loads. The lookup depends on the counter's child
    // being named "Icon".
    view.mainStatIcon = stat.object().Find("Icon")->Get<Image>();

    // Darker than other wells, for the grey of the locked options.
    BuildOptions(Panel(column, "Options", PanelStyle::Inset).Tint({0.6f, 0.6f, 0.6f}), view);

    const Widget price = BuildActions(column, view, "item_equip", "item_unequip");
    const Widget scrolls = CostBox(price, "Scrolls", PropertyType::Scroll);
    view.requireScrollRoot = scrolls;
    view.requireScrollText = scrolls;
    return view;
}

TowerUpgradeSlotUI& BuildUpgradeSlot(Widget row, int index) {
    const Widget tile = row.Child(Format("TowerUpgrade{0}", index)).Size(152, 196);
    auto& slot = tile.Add<TowerUpgradeSlotUI>();
    tile.OnClick(slot, &TowerUpgradeSlotUI::OnClick);

    slot.levelText = Label(tile, "Level", Outlined(32)).Top(42);
    // The level takes the top 42 of the tile and the frame the bottom 152, which leaves 2 of the
    // 196 between them.
    const Widget frame = tile.Child("Frame").Bottom(152).Picture();
    slot.background = frame;
    slot.icon = frame.Child("Icon").Inset(16, 16).Picture();
    const Widget lock =
        Panel(frame, "Locked", PanelStyle::White).Inset(3, 3).Tint(Theme::current().ink.WithAlpha(0.5f));
    Icon(lock, "Icon/Lock", 64).At(anchor::bottomRight, {4, -4}, {64, 64});
    slot.lockedImage = lock;
    return slot;
}

void BuildUpgrades(Widget well, TowerDetailUI& view) {
    const Theme& theme = Theme::current();
    Caption(well, "tower_upgrades", Outlined(40).Colored(theme.gold)).Top(54, 18).Inset(30, 0);
    const Widget row = well.Child("Slots").Top(196, 76).Row({.spacing = 10});
    // One slot is made per entry of the level table, in its order, because a slot later uses its
    // index to look up the level that unlocks it.
    for (int index = 0; index < std::ssize(Constants::towerUpgradeLevel); ++index) {
        view.upgradeList.push_back(&BuildUpgradeSlot(row, index));
    }
    Caption(well, "tower_upgrades_hint", Inked(34).Colored(theme.soft)).Top(110, 328).Inset(90, 0);

    // Wide enough to cover the hint from under any slot.
    const Widget bubble = well.Child("Bubble").Size(0, 0);
    const Widget paper = Panel(bubble, "Paper", PanelStyle::Paper).Width(800).Top(170, 122);
    // The bubble follows the tapped slot, and from the first of five slots to the last it moves 4
    // * (152 + 10) = 648. Paper 800 wide would sweep 1448 in all, more than the popup's 960, so it
    // is held within bounds that end 14 short of the well's sides.
    paper.Add<KeepInside>(well.Child("Bounds").Inset(14, 0).rect());
    bubble.Child("Tail").At(anchor::top, {0, -100}, {56, 36}).Picture(UiSprite("Panel/BubbleTail")).Rotate(180);
    view.upgradeText = Label(paper, "Text", Inked(38)).Inset({32, 28, 32, 16});
    // The bubble itself has no size and serves as the point to which paper and tail are attached,
    // so moving this one object onto a slot moves both.
    view.upgradeInfoPanel = bubble.Hidden();
}

TowerDetailUI& BuildTowerDetail(const PopupFrame& popup) {
    const Widget column = popup.body.Child("TowerDetail").Column({.spacing = 20});
    auto& view = column.Add<TowerDetailUI>();

    const Widget header = column.Child("Header").Height(portrait.width * towerSlotAspect);
    view.attackStatText = BuildHeader(popup, header, TowerSlot(header, "Tile", portrait), view);
    BuildUpgrades(Panel(column, "Upgrades", PanelStyle::Inset), view);

    const Widget price = BuildActions(column, view, "tower_add", "tower_remove");
    const Widget cards = CostBox(price, "Cards", PropertyType::Tower);
    view.requireCardRoot = cards;
    view.requireCardText = cards;
    return view;
}

}  // namespace

void BuildItemPopup(Widget screen) {
    const PopupFrame popup = BuildPopup(screen, {.name = "ItemInfo", .size = {960, 1380}});
    auto& view = popup.root.Add<ItemInfoPopupUI>();
    // The handler keeps a reference to the component, which sits on the popup's own root and so
    // must stay there for as long as the popup can be closed.
    popup.OnClose([&view] { view.Close(); });
    view.equipDetailUI = &BuildEquipDetail(popup);
    view.towerDetailUI = &BuildTowerDetail(popup);
}

}  // namespace crystalhold
