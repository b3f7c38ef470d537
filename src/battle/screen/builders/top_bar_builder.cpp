/*
 * Assembles the bar at the top of the battle screen and wires its parts to a TopUI. The current
 * ScreenStyle decides for each part whether pictures or text get built. TopUI later tells the
 * forms apart by which of its pointers are set, so each helper fills in just the one that belongs
 * to its form. The pause button answers to the options popup instead, which must therefore exist
 * before the bar.
 */
#include "battle/screen/builders/panel_builders.h"
#include "battle/screen/builders/screen_parts.h"
#include "battle/screen/builders/screen_style.h"
#include "battle/screen/ingame_option_ui.h"
#include "battle/screen/set_number_image.h"
#include "battle/screen/top_ui.h"

namespace crystalhold {
namespace {

constexpr float buttonSize = 108;

void AddWave(Widget bar, TopUI& top, NumberForm form) {
    const Widget pill = Panel(bar, "Wave", PanelStyle::Pill).At(anchor::left, {48, 0}, {264, 68});
    Icon(pill, "Icon/Skull", 80).Left(80, -26);
    const Widget room = pill.Child("Number").Inset({52, 4, 16, 4});
    if (form == NumberForm::Text) {
        // waveNumber stays null here, which is how TopUI::SetWave knows to write the text.
        top.waveText = Label(room, "Text", Outlined(42));
        return;
    }
    room.Row({.spacing = 4});
    Caption(room, "battle_wave", Outlined(30).Colored(Theme::current().soft)).FitWidth();
    top.waveNumber = DigitNumber(room, 54);
}

void AddExpBar(Widget bar, TopUI& top, const ScreenStyle& style) {
    constexpr int trackWidth = 444;
    constexpr int fillInset = 5;
    const Widget track = Bar(bar, "Exp", style.expColor).At(anchor::left, {476, 0}, {trackWidth, 56});
    top.expImg = FillOf(track);
    top.expText = Label(track, "Amount", Outlined(34));
    if (style.expBar == BarForm::Sized) {
        // Without a fill mode, TopUI::ShowExpBar sets the width of the image instead of its fill
        // amount.
        Widget(top.expImg->object()).Filled(Image::Fill::None).Left(0, fillInset);
        // The inset counts on both sides, so a full bar is 444 - 2 * 5 = 434 wide.
        top.expBarWidthMax = trackWidth - 2 * fillInset;
    }
}

void AddLevel(Widget bar, TopUI& top, NumberForm form) {
    const Widget badge = SmallButton(bar, "Level", ButtonColor::Purple).At(anchor::left, {330, -2}, {156, 80});
    // The flying drops aim at the level badge, not at the bar as a whole.
    top.topUIRoot = badge;
    if (form == NumberForm::Text) {
        top.levelText = Label(Face(badge), "Text", Outlined(42));
        return;
    }
    const Widget face = Face(badge).Row();
    Icon(face, "Icon/Star", 50);
    top.levelNumber = DigitNumber(face, 52);
}

void AddSpeedButton(Widget bar, TopUI& top, SpeedForm form) {
    const Widget button = RoundButton(bar, "GameSpeed", ButtonColor::Blue, "Icon/Speed1")
                              .At(anchor::right, {-12, -buttonSize - 22}, Vec2(buttonSize))
                              .OnClick(top, &TopUI::OnClickSpeedUp);
    const Widget icon = *button.object().Find("Icon");
    top.gameSpeedUpRoot = button;
    if (form == SpeedForm::Text) {
        // RoundButton has already made the icon, so the text form hides it. gameSpeedUpBtn stays
        // null, and OnClickSpeedUp writes the text.
        icon.Hidden();
        top.gameSpeedUpText = button.Child("Text").Inset({14, 22, 14, 12}).Write("x1", Outlined(48));
    } else {
        top.gameSpeedUpBtn = icon;
        top.gameSpeedUpSprite = {UiSprite("Icon/Speed1"), UiSprite("Icon/Speed2")};
    }
}

}  // namespace

TopUI& BuildTopBar(Widget screen, IngameOptionUI& options) {
    const ScreenStyle& style = ScreenStyle::current();

    // Low enough to leave the mouth of the monsters' gate in view.
    const Widget panel = Panel(SafeColumn(screen), "TopBar", PanelStyle::Light).Top(124, 6).Inset(12, 0);
    // A canvas of its own lets the bar sort at 20, above the level-up choice at 10 and below the
    // result at 30.
    panel.Add<Canvas>().sortOrder = layer::topBar;
    auto& top = panel.Add<TopUI>();
    const Widget bar = panel.Child("Content").Inset({0, 12, 0, 0});
    AddWave(bar, top, style.wave);
    AddExpBar(bar, top, style);
    AddLevel(bar, top, style.level);
    AddSpeedButton(bar, top, style.speed);
    RoundButton(bar, "Pause", ButtonColor::Gold, "Icon/Pause")
        .At(anchor::right, {-12, -2}, Vec2(buttonSize))
        .OnClick(options, &IngameOptionUI::Open);
    return top;
}

}  // namespace crystalhold
