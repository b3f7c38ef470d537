#include "battle/screen/builders/panel_builders.h"
#include "battle/screen/builders/screen_parts.h"
#include "battle/screen/builders/screen_style.h"
#include "battle/screen/ingame_option_ui.h"
#include "battle/screen/set_number_image.h"
#include "battle/screen/top_ui.h"

namespace crystalhold {
namespace {

constexpr float margin = 20;
constexpr float buttonSize = 108;

void AddWave(Widget bar, TopUI& top, NumberForm form) {
    const Widget pill = Panel(bar, "Wave", PanelStyle::Pill).At(anchor::left, {44, 0}, {276, 76});
    Icon(pill, "Icon/Skull", 92).Left(92, -28);
    const Widget room = pill.Child("Number").Inset({62, 4, 16, 4});
    if (form == NumberForm::Text) {
        top.waveText = Label(room, "Text", Outlined(42));
        return;
    }
    room.Row({.spacing = 4});
    Caption(room, "battle_wave", Outlined(32).Colored(Theme::current().soft)).FitWidth();
    top.waveNumber = DigitNumber(room, 54);
}

void AddExpBar(Widget bar, TopUI& top, const ScreenStyle& style) {
    constexpr int trackWidth = 456;
    constexpr int fillInset = 5;
    const Widget track = Bar(bar, "Exp", style.expColor).At(anchor::left, {474, 0}, {trackWidth, 56});
    top.expImg = FillOf(track);
    top.expText = Label(track, "Amount", Outlined(34));
    if (style.expBar == BarForm::Sized) {
        Widget(top.expImg->object()).Filled(Image::Fill::None).Left(0, fillInset);
        top.expBarWidthMax = trackWidth - 2 * fillInset;
    }
}

void AddLevel(Widget bar, TopUI& top, NumberForm form) {
    const Widget badge = SmallButton(bar, "Level", ButtonColor::Purple).At(anchor::left, {340, -2}, {156, 84});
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
                              .At(anchor::right, {-margin, -buttonSize - 12}, Vec2(buttonSize))
                              .OnClick(top, &TopUI::OnClickSpeedUp);
    const Widget icon = *button.object().Find("Icon");
    top.gameSpeedUpRoot = button;
    if (form == SpeedForm::Text) {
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

    // Loose pieces instead of a panel, so that the monsters' gate shows between them.
    const Widget bar = SafeColumn(screen).Child("TopBar").Top(buttonSize, 14);
    bar.Add<Canvas>().sortOrder = layer::topBar;
    auto& top = bar.Add<TopUI>();
    AddWave(bar, top, style.wave);
    AddExpBar(bar, top, style);
    AddLevel(bar, top, style.level);
    AddSpeedButton(bar, top, style.speed);
    RoundButton(bar, "Pause", ButtonColor::Dark, "Icon/Pause")
        .At(anchor::right, {-margin, 0}, Vec2(buttonSize))
        .OnClick(options, &IngameOptionUI::Open);
    return top;
}

}  // namespace crystalhold
