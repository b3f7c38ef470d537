/*
 * Builds the panel for choosing an upgrade: a banner, a column of cards and a button for a random
 * tower. The panel component gets the cards in `itemList`, from top to bottom, and each card
 * passes its own click to its slot, while the button calls the panel itself.
 */
#include "battle/screen/builders/panel_builders.h"
#include "battle/screen/builders/screen_parts.h"
#include "battle/screen/level_up_ui.h"
#include "foundation/look/widgets.h"

namespace crystalhold {
namespace {

// The list is exactly as high as its cards: 3 * 270 + 2 * 24 = 858. Another count needs another
// height there.
constexpr int cardCount = 3;

void AddBanner(Widget content) {
    const Widget place = content.Child("Heading").Top(380);
    Rays(place, 820);
    const Widget banner = SpringingUp(place.Child("Banner").Size(880, 380).Picture(UiSprite("Banner/LevelUp")));
    Caption(banner, "battle_choose_upgrade", Outlined(62)).Size(600, 90).Move(0, -60);
}

LevelUpItemSlot* AddCard(Widget list, int index) {
    // The pressed card scales itself, so the entrance scales a holder.
    const Widget holder = SpringingUp(list.Child("Holder").Height(270), index);
    const Widget card = Panel(holder, "Card" + std::to_string(index), PanelStyle::Card);
    auto& slot = card.Add<LevelUpItemSlot>();
    card.OnClick(slot, &LevelUpItemSlot::OnClick);

    const Widget frame = card.Child("Frame").At(anchor::left, {32, 4}, {204, 204}).Picture();
    slot.gradeImg = frame;
    slot.iconImg = frame.Child("Icon").Inset(16, 16).Picture();

    // The frame ends at 32 + 204 = 236, so the words start 26 to the right of it.
    const Widget words = card.Child("Words").Inset({262, 34, 36, 22}).Column();
    const TextStyle body = Inked(42).Colored(Theme::current().panelLight).Aligned(anchor::left);
    slot.nameText = Label(words, "Name", Inked(56).Aligned(anchor::left)).Height(70);
    slot.infoText = Label(words, "Info", body);
    slot.towerText = Label(words, "Tower", Inked(32).Aligned(anchor::topLeft)).Height(84);
    return &slot;
}

}  // namespace

LevelUpUI& BuildLevelUpPanel(Widget screen) {
    const Widget root = ShadedPanel(screen, "LevelUp", layer::levelUp);
    auto& panel = root.Add<LevelUpUI>();

    const Widget content = SafeRegion(root).Child("Content").Size(960, 1460).Move(0, 50);
    AddBanner(content);
    // Starts 10 below the heading's 380 and ends at 1248. The button's top is at 1460 - 20 - 144 =
    // 1296, which leaves 48 between them.
    const Widget list = content.Child("Cards").Top(858, 390).Column({.spacing = 24});
    for (int i = 0; i < cardCount; ++i) panel.itemList.push_back(AddCard(list, i));

    panel.randomTowerButton =
        IconButton(PushButton(content, "RandomTower", ButtonColor::Blue), "Icon/Dice", "battle_random_tower")
            .At(anchor::bottom, {0, 20}, {620, 144})
            .OnClick(panel, &LevelUpUI::OnClickRandomTower);
    return panel;
}

}  // namespace crystalhold
