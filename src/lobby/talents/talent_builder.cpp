/*
 * Builds the talent tab and the popup that its cells open. BuildTalentTab sets up a scrolling grid
 * with its paths and gives the panel BuildCell, which the panel runs later for each talent.
 * BuildTalentPopup makes the widgets for each state of a talent and hands them to TalentInfoPopup,
 * which chooses between them. Sprites that depend on the talent are left to TalentSlot and
 * TalentInfoPopup.
 */
#include "lobby/talents/talent_builder.h"

#include "foundation/look/popup.h"
#include "foundation/look/widgets.h"
#include "foundation/record/talent_util.h"
#include "foundation/tables/static_data_manager.h"
#include "lobby/frame/frame_builder.h"
#include "lobby/talents/talent_info_popup.h"
#include "lobby/talents/talent_panel_ui.h"
#include "lobby/talents/talent_slot.h"

namespace crystalhold {
namespace {

// The grid and the paths are both measured from these three values, which keeps the paths on the
// centres of the cells when one changes.
constexpr float cellSize = 164;
constexpr float cellGap = 32;
constexpr float gridMargin = 30;

/// The icon within a talent's frame.
Widget Emblem(Widget frame) {
    // The edges are fractions of the frame, so the icon keeps its proportions in a cell of 164 and
    // in the popup's frame of 230.
    return frame.Child("Icon").Between({0.17f, 0.18f}, {0.83f, 0.84f}).Picture();
}

// TalentPanelUI::Start runs this through its prefab field, once for each row of the table.
void BuildCell(GameObject& root) {
    const Widget cell = root;
    auto& slot = cell.Add<TalentSlot>();
    slot.slotBoundary = Icon(cell, "Fx/Glow", 300).Tint(Theme::current().gold);
    const Widget frame = cell.Child("Frame").Picture();
    slot.slotImage = frame;
    slot.iconImage = Emblem(frame);
    slot.exposedTint = {0.55f, 0.55f, 0.62f};
    cell.OnClick(slot, &TalentSlot::OnClick);
}

/// The paths between neighbouring cells, along which talents open.
void BuildPaths(Widget grid) {
    constexpr float pitch = cellSize + cellGap;
    constexpr float width = 18;
    // The centre of the first row lies 30 + 82 = 112 below the top of the grid. The grid's
    // vertical padding must stay equal to gridMargin for this to hold.
    constexpr float toCentre = gridMargin + cellSize / 2;
    constexpr int columns = TalentUtil::columns;
    // The panel makes its cells from the same list, so the rows of paths match the rows of cells.
    const auto talents = static_cast<int>(StaticDataManager::instance().GetTalentDataList().size());

    // The box reaches from the centre of the first cell to that of the last, hence one pitch fewer
    // than there are columns. It ignores the layout because the grid would otherwise give it a
    // cell of its own and push the talents along.
    const Widget paths = grid.Child("Paths").IgnoreLayout().Width((columns - 1) * pitch).Inset(0, toCentre);
    const auto path = [&] { return paths.Child("Path").Solid(Theme::current().panelLight); };
    // Half the width is taken off to centre the line: with a pitch of 196, the line of column 1
    // starts at 196 - 9 = 187.
    for (int column = 0; column < columns; ++column) path().Left(width, static_cast<float>(column) * pitch - width / 2);
    // The condition rounds up, so a last row that is only partly filled still gets its line,
    // across the full width.
    for (int row = 0; row * columns < talents; ++row) path().Top(width, static_cast<float>(row) * pitch - width / 2);
}

/// An icon and a line of text, in the place of a button.
Widget Status(Widget parent, std::string_view icon, std::string key) {
    const Widget status = Panel(parent, "Status", PanelStyle::Inset).Row({.spacing = 16, .padding = {36, 12, 36, 12}});
    Icon(status, icon, 84);
    Caption(status, std::move(key), Outlined(38)).Height(52);
    return status;
}

}  // namespace

PanelUI& BuildTalentTab(const TabSlot& tab) {
    auto& panel = tab.page.Add<TalentPanelUI>();

    const Widget board = Panel(tab.page, "Board", PanelStyle::Dark).Inset({14, 50, 14, 90});
    Localize(Ribbon(board, "Heading", RibbonColor::Purple).At(anchor::top, {0, 66}, {720, 128}), "lobby_tab_talents");
    Caption(board, "talent_hint", Outlined(34).Colored(Theme::current().soft)).Top(56, 66).Inset(40, 0);

    const Widget well = Panel(board, "Well", PanelStyle::Inset).Inset({22, 34, 22, 132});
    const Widget grid = well.Child("TalentList").Inset(0, 6).Scrolling();
    grid.Grid({.cellSize = {cellSize, cellSize},
               .spacing = {cellGap, cellGap},
               .columns = TalentUtil::columns,
               .padding = {0, gridMargin, 0, gridMargin}});
    BuildPaths(grid);

    // The panel gets the function itself, since the number of cells is settled when it starts.
    panel.talentSlotPrefab = BuildCell;
    panel.talentSlotParent = grid;
    return panel;
}

void BuildTalentPopup(Widget screen) {
    const Theme& theme = Theme::current();
    const PopupFrame popup = BuildPopup(screen, {.name = "Talent", .size = {860, 940}, .ribbon = RibbonColor::Purple});
    auto& view = popup.root.Add<TalentInfoPopup>();
    popup.OnClose([&view] { view.Close(); });
    view.nameText = popup.title;

    const Widget body = popup.body.Column({.spacing = 18, .padding = {12, 0, 12, 0}});
    const Widget stage = body.Child("Stage").Height(260);
    Spinning(Icon(stage, "Fx/Rays", 400).Tint(theme.gem.WithAlpha(0.4f)), 24);
    const Widget frame = stage.Child("Frame").Size(230, 230).Picture();
    view.slotImage = frame;
    view.iconImage = Emblem(frame);

    const Widget paper = Panel(body, "Effect", PanelStyle::Paper).Column({.padding = {32, 30, 32, 20}});
    view.descText = Label(paper, "Description", Inked(46));
    view.canReturnObj = Caption(paper, "talent_refundable", Inked(32).Colored(theme.panelLight)).Height(44);

    const Widget cost = Panel(body, "Cost", PanelStyle::Pill).Size(460, 76).Row({.padding = {36, 0, 16, 0}});
    Caption(cost, "talent_cost", Outlined(36).Colored(theme.soft).Aligned(anchor::left)).Size(150, 56);
    // One widget gives both the currency picture and the number. TalentInfoPopup::Init sets the
    // two for each talent, so no picture is chosen here.
    const Widget price = Amount(cost, "Price", nullptr, 42);
    view.costPropertyImage = price;
    view.costText = price;

    const Widget action = body.Child("Action").Height(144);
    // The four widgets from here on share one place, and TalentInfoPopup::Init shows the one that
    // fits the talent. A further state needs a widget here and a line there.
    view.exposedObj = Status(action, "Icon/Lock", "talent_locked");
    view.acquiredObj = Status(action, "Icon/Tick", "talent_acquired").Width(460);
    view.canOpenObj = TextButton(action, "OpenTalent", ButtonColor::Green, "talent_open")
                          .Width(460)
                          .OnClick(view, &TalentInfoPopup::OnClickUpgrade);
    view.returnObj = TextButton(action, "ReturnTalent", ButtonColor::Red, "talent_return")
                         .Width(460)
                         .OnClick(view, &TalentInfoPopup::OnClickReturn);
}

}  // namespace crystalhold
