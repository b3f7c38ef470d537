/*
 * Builds the panel shown at the end of a battle: a banner for each outcome, a summary with the
 * wave reached and the rewards, and two buttons back to the lobby. The helpers fill the fields of
 * one result component as they go, so it is created before them. The art style decides how the
 * wave is written, and with that which of the component's fields are set.
 */
#include "battle/screen/battle_result_ui.h"
#include "battle/screen/builders/panel_builders.h"
#include "battle/screen/builders/screen_parts.h"
#include "battle/screen/builders/screen_style.h"
#include "battle/screen/set_number_image.h"

namespace crystalhold {
namespace {

constexpr int rewardSlotCount = 4;

Widget AddBanner(Widget place, const std::string& outcome, std::string titleKey) {
    const Widget banner = SpringingUp(place.Child(outcome).Size(880, 520).Picture(UiSprite("Banner/" + outcome)), 2);
    Caption(banner, std::move(titleKey), Outlined(84)).Size(560, 110).Move(0, -130);
    // The whole place and not just the banner, so that the rays behind a victory belong to
    // `victoryImg` as well.
    return place;
}

void AddOutcomes(Widget content, BattleResultUI& result) {
    const Widget won = content.Child("Won").Top(520);
    // Added before the banner, so that they lie behind it.
    Rays(won, 1100);
    result.victoryImg = AddBanner(won, "Victory", "battle_victory");
    // Takes the same place as the victory, and has no rays.
    result.defeatImg = AddBanner(content.Child("Lost").Top(520), "Defeat", "battle_defeat");
}

void AddWave(Widget window, BattleResultUI& result, ResultWaveForm form) {
    constexpr float digitHeight = 92;
    const Widget row = window.Child("Wave").Top(110, 30).Row({.spacing = 18});
    Icon(row, "Icon/Flag", 84);
    Caption(row, "battle_wave_reached", Outlined(46).Colored(Theme::current().soft)).FitWidth();
    // Each form fills its own fields and leaves those of the others as they were.
    switch (form) {
        case ResultWaveForm::Text:
            result.waveText = Label(row, "Number", Outlined(80).Colored(Theme::current().gold)).FitWidth();
            break;
        case ResultWaveForm::Digits: result.setNumberImage = DigitNumber(row, digitHeight); break;
        case ResultWaveForm::LastTwoDigits:
            result.numSprites = UiFrames("Digit");
            // The pair's children go into `levelNums` in their order in the row, so that order
            // decides which digit each image shows.
            for (const GameObject* digit : DigitPair(row, digitHeight).object().children()) {
                result.levelNums.push_back(digit->Get<Image>());
            }
            break;
    }
}

ItemSlot* AddRewardSlot(Widget row, int index) {
    // The banners use 2, and the tiles go on from there with 3 to 6.
    const Widget tile = SpringingUp(Panel(row, "Reward", PanelStyle::Light).Size(180, 216), 3 + index);
    auto& slot = tile.Add<ItemSlot>();
    slot.icon = tile.Child("Icon").At(anchor::top, {0, -14}, {124, 124}).Picture();
    slot.countText = Label(tile, "Amount", Outlined(44)).Bottom(54, 28).Inset(14, 0);
    return &slot;
}

void AddRewards(Widget window, BattleResultUI& result) {
    // Starts 524 - 40 - 330 = 154 down the window, 14 below the end of the wave row at 140.
    const Widget well = Panel(window, "Rewards", PanelStyle::Inset).Bottom(330, 40).Inset(32, 0);
    Caption(well, "battle_rewards", Outlined(40)).Top(56, 18).Inset(30, 0);
    // Four tiles with their gaps need 4 * 180 + 3 * 16 = 768 of the well's 880 - 2 * 32 = 816.
    const Widget row = well.Child("Slots").Bottom(216, 26).Row({.spacing = 16});
    for (int i = 0; i < rewardSlotCount; ++i) result.itemSlots.push_back(AddRewardSlot(row, i));
}

}  // namespace

BattleResultUI& BuildResultPanel(Widget screen) {
    const Widget root = ShadedPanel(screen, "Result", layer::result);
    auto& result = root.Add<BattleResultUI>();

    const Widget content = SafeRegion(root).Child("Content").Size(880, 1440).Move(0, 40);
    AddOutcomes(content, result);
    const Widget window = Panel(content, "Summary", PanelStyle::Dark).Top(524, 530);
    AddWave(window, result, ScreenStyle::current().resultWave);
    AddRewards(window, result);

    // Stands 28 above the lobby button, whose top is at 156.
    IconButton(PushButton(content, "DoubleRewards", ButtonColor::Green), "Icon/Video", "battle_double_loot")
        .At(anchor::bottom, {0, 184}, {620, 156})
        .OnClick(result, &BattleResultUI::BackToLobbyWithAd);
    IconButton(PushButton(content, "BackToLobby", ButtonColor::Gold), "Icon/Home", "battle_to_lobby")
        .At(anchor::bottom, {}, {620, 156})
        .OnClick(result, &BattleResultUI::BackToLobby);
    return result;
}

}  // namespace crystalhold
