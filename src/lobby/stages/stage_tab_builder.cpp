/*
 * Builds the stage select: a heading, the island with its arrows, the row of chests and the start
 * button, in one column. The builders fill in the pointers of CombatPanelUI and WaveBonus, which
 * later switch these widgets on and off. The backdrop and the chest bubble hang on the tab's panel
 * instead of its page, and so can cover the whole screen. BuildStageTab hands back the panel,
 * which the navigation then tells when its tab is opened.
 */
#include "lobby/stages/stage_tab_builder.h"

#include "engine/text/format.h"
#include "engine/ui/controls/pointer_events.h"
#include "foundation/assets/asset_loader.h"
#include "foundation/localisation/localize_text.h"
#include "foundation/look/widgets.h"
#include "lobby/stages/combat_panel_ui.h"
#include "lobby/stages/wave_bonus.h"
#include "lobby/widgets/keep_inside.h"
#include "lobby/widgets/kv_button.h"
#include "lobby/widgets/sequence_animators.h"
#include "lobby/widgets/slot_builder.h"
#include "lobby/widgets/slot_ui.h"

namespace crystalhold {
namespace {

// Five chests fill 5 * 176 + 4 * 8 + 2 * 36 = 984 of the shelf's width.
constexpr int maxChests = 5;
// The bubble gets this many slots in advance, so a chest with more kinds of reward needs a higher
// number here.
constexpr int maxRewardsInChest = 5;

Widget AlertDot(Widget parent, Vec2 offset) {
    return Pulsing(Icon(parent, "Icon/Dot", 52).At(anchor::topLeft, offset, {52, 52}), 1.2f, 0.9f);
}

Widget Arrow(Widget parent, std::string name, std::string_view icon, std::function<void()> onClick) {
    const Widget arrow = parent.Child(std::move(name)).Size(160, 260);
    Icon(arrow, icon, 132);
    auto& button = arrow.Add<KVButton>();
    button.downSize = 0.85f;
    button.onClick.Bind(std::move(onClick));
    return arrow;
}

void BuildIsland(Widget area, CombatPanelUI& panel) {
    const Widget island = Bobbing(area.Child("Island").Size(780, 748).Picture(), 22, 4);
    panel.mapImg = island;
    // As a child of the island, the lock bobs along with the picture.
    panel.lockObj = Icon(island, "Icon/Lock", 170);
    // The arrows belong to the area and not to the island, so they keep still while it bobs.
    panel.leftButton = Arrow(area, "PreviousStage", "Icon/ArrowLeft", [&panel] { panel.OnClickLeft(); }).Left(160);
    panel.rightButton = Arrow(area, "NextStage", "Icon/ArrowRight", [&panel] { panel.OnClickRight(); }).Right(160);
}

// The index counts from the left and sets the wave that the chest's label names.
WaveBonusSlot& BuildChest(Widget row, int index) {
    const Widget chest = row.Child(Format("Chest{0}", index)).Size(176, 196);
    auto& slot = chest.Add<WaveBonusSlot>();
    chest.OnClick(slot, &WaveBonusSlot::OnClick);

    const Widget picture = chest.Child("Picture").Top(152);
    slot.closedImg = picture.Child("Closed").Picture(UiSprite("Chest/Closed"));
    slot.openedImg = picture.Child("Open").Picture(UiSprite("Chest/Open"));

    const Widget ready = picture.Child("Ready");
    // Moves the rays behind the two chest pictures, although they are added after them.
    ready.object().SetSiblingIndex(0);
    Spinning(Icon(ready, "Fx/Rays", 250).Tint(Theme::current().gold), 8);
    Animated(ready.Child("Twinkle").At(anchor::topRight, {6, 10}, {64, 64}), "Fx/Twinkle", 0.12f);
    AlertDot(ready, {-8, 14});
    slot.readyObj = ready;

    // The first chest stands for one full step of waves and not for zero. If a step were 10 waves,
    // the third chest would read 30.
    const auto wave = static_cast<float>(WaveBonus::wavesPerChest * (index + 1));
    Label(chest, "Wave", Outlined(32)).Bottom(40, 2).Add<LocalizeTextWithValue>("lobby_chest_wave", wave);
    return slot;
}

/// A speech bubble that points down at a chest, over a catcher for the tap that closes it.
void BuildRewardInfo(const TabSlot& tab, WaveBonus& bonus) {
    const Widget front = tab.panel.Child("ChestInfo");
    // A canvas with its own sort order lifts the bubble and the catcher above the tab's other
    // content.
    front.Add<Canvas>().sortOrder = layer::popup;

    // Added before the box, so the bubble lies over the catcher.
    const Widget blocker = front.Child("ChestInfoClose");
    blocker.Add<PointerEvents>().onClick.Bind([&bonus] { bonus.CloseRewardInfo(); });
    bonus.blockObj = blocker;

    // The box has no size and acts as a point: the bubble and its tail are placed by their
    // distance from it, and moving the box moves both.
    const Widget box = front.Child("Box").Size(0, 0);
    bonus.rewardInfoObj = box;
    const Widget bubble = Panel(box, "Bubble", PanelStyle::Paper)
                              .Bottom(226, 112)
                              .FitWidth()
                              .Row({.spacing = 14, .padding = {30, 12, 30, 0}});
    // With five rewards the bubble is 5 * 160 + 4 * 14 + 2 * 30 = 916 wide, which fits the 1040 it
    // is kept within.
    bubble.Add<KeepInside>(SafeColumn(front).Width(1040).rect());
    box.Child("Tail").At(anchor::top, {0, 126}, {56, 36}).Picture(UiSprite("Panel/BubbleTail"));
    for (int i = 0; i < maxRewardsInChest; ++i) bonus.rewardSlotList.push_back(RewardSlot(bubble, "Reward", 160));
}

WaveBonus& BuildChests(Widget parent, const TabSlot& tab) {
    const Widget shelf = Panel(parent, "Chests", PanelStyle::Light)
                             .Height(246)
                             .FitWidth()
                             .Row({.spacing = 8, .padding = {36, 14, 36, 0}});
    auto& bonus = shelf.Add<WaveBonus>();
    // Added from the left, so a chest's position in the list is also its index.
    for (int index = 0; index < maxChests; ++index) bonus.bounsList.push_back(&BuildChest(shelf, index));
    BuildRewardInfo(tab, bonus);
    return bonus;
}

// The button and the notice share one area. Both are built here, and CombatPanelUI::UpdateUI
// leaves one of them active, depending on whether the stage is locked.
void BuildStart(Widget area, CombatPanelUI& panel) {
    const Widget start =
        PushButton(area, "StartButton", ButtonColor::Gold).Width(560).OnClick(panel, &CombatPanelUI::GameStart);
    panel.startButton = start;
    Caption(Face(start), "lobby_start", Outlined(78)).Top(92, 6);
    panel.costText = Amount(Face(start), "Cost", AssetLoader::LoadPropertyIcon(PropertyType::Energy), 46).Bottom(64, 6);

    const Widget alert =
        Panel(area, "Locked", PanelStyle::Dark).Size(820, 180).Row({.spacing = 20, .padding = {44, 34, 44, 22}});
    panel.alertObj = alert;
    Icon(alert, "Icon/Lock", 104);
    Caption(alert, "lobby_stage_locked", Outlined(42));
}

}  // namespace

PanelUI& BuildStageTab(const TabSlot& tab) {
    // The slot already holds the page, so the backdrop must be moved to the front of the child
    // list to lie behind it.
    Backdrop(tab.panel, "Backdrop/Scenery").object().SetSiblingIndex(0);
    auto& panel = tab.page.Add<CombatPanelUI>();

    const Widget column = tab.page.Column({.spacing = 28, .padding = {.bottom = 56, .top = 48}});
    const Widget heading = column.Child("Heading").Height(128);
    panel.mapNameText = Ribbon(heading, "StageName", RibbonColor::Blue).Width(740);
    RoundButton(heading, "OptionsButton", ButtonColor::Dark, "Icon/Gear", 120)
        .Right(120, 20)
        .Move(0, 8)
        .OnClick(CombatPanelUI::OnClickOption);

    // Must come before the dot below, which is attached to the left arrow that this call creates.
    BuildIsland(column.Child("Stage"), panel);
    panel.waveBonus = &BuildChests(column, tab);
    // The dot is a child of the arrow and so disappears with it on the first stage, where there is
    // no earlier one.
    panel.waveBonus->earlierChestObj = AlertDot(*panel.leftButton, {24, -36});
    BuildStart(column.Child("Start").Height(210), panel);
    return panel;
}

}  // namespace crystalhold
