/*
 * Builds the summon popup and wires it to GachaSystem. BuildResult makes one place and points the
 * fields of its GachaSlotUI at the widgets within; BuildSummonReveal repeats it for the grid, then
 * adds the title and the close button. Animations start when their widgets are switched on, so
 * GachaSystem sets them off by showing a card or the button.
 */
#include "lobby/store/summon/summon_reveal_builder.h"

#include "foundation/look/popup.h"
#include "foundation/look/widgets.h"
#include "lobby/store/summon/gacha_slot_ui.h"
#include "lobby/store/summon/gacha_system.h"

namespace crystalhold {
namespace {

constexpr float loneResultScale = 2;

/// Plays whenever the widget comes into view.
Widget Entering(Widget widget, std::vector<AnimationTrack> tracks) {
    widget.Animate("Enter", {std::move(tracks)}).As<Animator>().initialState = "Enter";
    return widget;
}

Widget PoppingIn(Widget widget) {
    // The scale runs from 0.3 past full size to 1.15 and settles at 1.
    return Entering(widget, {AnimationTrack::Scale(widget.object(), {{0, 0.3f}, {0.12f, 1.15f}, {0.22f, 1}})});
}

GachaSlotUI& BuildResult(Widget results) {
    const Widget place = results.Child("Result");
    auto& slot = place.Add<GachaSlotUI>();
    // The pop belongs to the card and not to the place, because a reserved place is active before
    // its result is due and the card is what comes on with it.
    const Widget card = PoppingIn(place.Child("Card"));
    slot.cardObj = card;

    const Widget tile = card.Child("Tile").At(anchor::top, {0, -14}, {216, 216});
    const Widget flash = Icon(tile, "Fx/Ring", 300).Group();
    Entering(flash, {AnimationTrack::Scale(flash.object(), {{0, 0.6f}, {0.45f, 1.6f}}),
                     AnimationTrack::Alpha(flash.object(), {{0, 1}, {0.45f, 0}})});
    slot.gradeImage = tile.Child("Frame").Picture();
    slot.icon = tile.Child("Icon").Inset(22, 22).Picture();
    slot.countText = Label(tile, "Count", Outlined(44).Aligned(anchor::right)).Bottom(52, 10).Inset(18, 0);

    const Widget seal = Icon(tile, "Icon/Burst", 112).At(anchor::topLeft, {-36, 30}, {112, 112}).Rotate(12);
    Caption(seal, "summon_new", Outlined(28)).Inset(14, 34);
    slot.isNewObj = Pulsing(seal, 1.1f, 0.9f);

    slot.nameText = Label(card, "Name", Outlined(36)).Bottom(56, 12).Inset(8, 0);
    return slot;
}

}  // namespace

void BuildSummonReveal(Widget screen) {
    const Theme& theme = Theme::current();
    const Widget root = Overlay(screen, "Summon").Tint(theme.panelDark);
    auto& reveal = root.Add<GachaSystem>();

    const Widget column = SafeColumn(root).Child("Reveal").Height(1800);
    Icon(column, "Fx/Glow", 2000).Tint(theme.grades[3].WithAlpha(0.8f));
    Spinning(Icon(column, "Fx/Rays", 1700).Tint(theme.paper.WithAlpha(0.25f)), 30);
    Localize(Ribbon(column, "Title", RibbonColor::Purple).At(anchor::top, {0, -50}, {760, 128}), "summon_results");

    const Widget results = column.Child("Results").FitHeight().Move(0, 10);
    results.Grid({.cellSize = {300, 300}, .spacing = {16, 16}, .columns = 3, .centersLastRow = true});
    // The list follows the order of the children, so result 0 fills the first cell. Ten places in
    // three columns make three full rows and a centred last one.
    for (int i = 0; i < largeSummon; ++i) reveal.gachaItemList.push_back(&BuildResult(results));
    // The scale is set on each reveal, so a summon of ten after a single one goes back to 1. A
    // lone cell of 300 is drawn 600 wide.
    reveal.onReveal.Bind([results](int count) { results.Scale(count == 1 ? loneResultScale : 1); });

    const Widget close = PoppingIn(column.Child("Close").At(anchor::bottom, {0, 50}, {460, 150}));
    const Widget button = TextButton(close, "SummonClose", ButtonColor::Gold, "summon_close");
    button.OnClick(reveal, &GachaSystem::Close);
    // This is the animated holder and not the button inside it, so switching it on plays the pop.
    reveal.closeBtn = close;
    // Init hides the close button and each place, so it has to follow the lines that set them.
    reveal.Init();
}

}  // namespace crystalhold
