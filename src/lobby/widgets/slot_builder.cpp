/*
 * Builds the widget trees of the lobby's tiles and hands their parts to the SlotUI, which fills
 * them later. AddFrame has to run first, because it adds the SlotUI that the later steps fetch
 * from the tile. Parts that a tile goes without stay null, and SlotUI skips them. Most sizes are
 * fractions of the width, so a tile keeps its proportions when it is scaled.
 */
#include "lobby/widgets/slot_builder.h"

#include "foundation/assets/asset_loader.h"
#include "foundation/look/widgets.h"
#include "lobby/widgets/equip_type_image.h"
#include "lobby/widgets/scroll_rect_btn.h"
#include "lobby/widgets/slot_ui.h"

namespace crystalhold {
namespace {

/// Adds the SlotUI with its frame, icon and level, and answers the frame.
Widget AddFrame(Widget tile, float width) {
    auto& slot = tile.Add<SlotUI>();
    // The frame for an empty place is what shows until an Init draws something else.
    const Widget frame = tile.Child("Frame").Top(width).Picture(AssetLoader::LoadGradeUI(SlotUI::emptyGrade));
    slot.gradeImage = frame;
    slot.icon = frame.Child("Icon").Between({0.14f, 0.21f}, {0.86f, 0.93f}).Picture();
    slot.levelText = Label(frame, "Level", Outlined(width * 0.2f)).Between({0.08f, 0.05f}, {0.92f, 0.27f});
    return frame;
}

Widget Cover(Widget frame, std::string name, std::string_view icon, float iconSize, float width) {
    const Widget cover = Panel(frame, std::move(name), PanelStyle::White).Inset(width * 0.02f, width * 0.02f);
    // The border grows with the tile: its scale is 1 at a width of 160 and 1.5 at 240.
    cover.Tint(Theme::current().ink.WithAlpha(0.62f)).As<Image>().borderScale = width / 160;
    Icon(cover, icon, iconSize);
    return cover.Hidden();
}

void AddMarks(Widget tile, Widget frame, const SlotDef& def, std::string_view useIcon) {
    SlotUI& slot = tile.As<SlotUI>();
    const float badge = def.width * 0.33f;
    if (def.marksUse) slot.equipedObj = Icon(frame, useIcon, badge).At(anchor::topRight, {6, 6}, Vec2(badge)).Hidden();
    slot.disabledObj = Cover(frame, "Blocked", "Icon/Lock", badge, def.width);
    slot.checkObj = Cover(frame, "Checked", "Icon/Tick", def.width * 0.6f, def.width);
    // The negative inset lets the selection reach 6 beyond the frame on every side.
    slot.selecteObj = Pulsing(Panel(frame, "Selected", PanelStyle::Selection).Inset(-6, -6), 1.04f, 0.8f).Hidden();

    // Without this step a tile has neither a button nor a handler, so SlotUI::OnClick is not wired
    // to it.
    if (!def.tappable) return;
    tile.Add<ScrollRectBtn>();
    tile.OnClick(slot, &SlotUI::OnClick);
}

}  // namespace

Widget EquipSlot(Widget parent, std::string name, const SlotDef& def) {
    const Widget tile = parent.Child(std::move(name)).Size(def.width, def.width);
    const Widget frame = AddFrame(tile, def.width);

    const float size = def.width * 0.28f;
    // Starts hidden, which matches the empty tile: SlotUI::Init switches the badge off when there
    // is no item.
    const Widget badge = frame.Child("Type").At(anchor::topLeft, {}, Vec2(size)).Hidden();
    auto& type = badge.Add<EquipTypeImage>();
    type.weaponImage = Icon(badge, "Icon/Weapon", size);
    type.bodyImage = Icon(badge, "Icon/Armour", size);
    tile.As<SlotUI>().equipTypeImage = &type;

    AddMarks(tile, frame, def, "Hero/Portrait");
    return tile;
}

Widget TowerSlot(Widget parent, std::string name, const SlotDef& def) {
    const Widget tile = parent.Child(std::move(name)).Size(def.width, def.width * towerSlotAspect);
    const Widget frame = AddFrame(tile, def.width);

    // At a width of 200 the tile is 248 high: the frame takes the top 200 and the bar the bottom
    // 45, which leaves a gap of 3.
    const Widget cards = Bar(tile, "Cards", BarColor::Green).Bottom(def.width * 0.225f).Inset(4, 0);
    tile.As<SlotUI>().cardCountSliceFillImage = FillOf(cards);
    tile.As<SlotUI>().cardCountText = Label(cards, "Count", Outlined(def.width * 0.15f)).Inset(12, 0);

    AddMarks(tile, frame, def, "Icon/Flag");
    return tile;
}

Widget RewardSlot(Widget parent, std::string name, float width) {
    const Widget tile = parent.Child(std::move(name)).Size(width, width);
    // No marks are added, so SetBlock, SetCheck and SetSelectObject have no effect on this tile.
    AddFrame(tile, width);
    return tile;
}

}  // namespace crystalhold
