/*
 * Builds the merge popup's widgets and stores them in the fields of its MergeCanvas, which shows,
 * hides and fills them from then on. The canvas component is added first, so that the builders of
 * the preview, the places, the action row and the list can wire themselves to it. The number of
 * material slots comes from the grade table at build time, so that table must be loaded before.
 */
#include "lobby/deck/merge/merge_popup_builder.h"

#include <algorithm>

#include "engine/text/format.h"
#include "engine/ui/controls/scroll_view.h"
#include "foundation/look/popup.h"
#include "foundation/tables/static_data_manager.h"
#include "lobby/deck/inventory/equip_list_ui.h"
#include "lobby/deck/inventory/inventory_builder.h"
#include "lobby/deck/merge/merge_canvas.h"
#include "lobby/widgets/sequence_animators.h"
#include "lobby/widgets/slot_builder.h"
#include "lobby/widgets/slot_ui.h"

namespace crystalhold {
namespace {

// Finds the largest number of materials that a single grade asks for. Rows of 1 + 0, 2 + 1 and 0 +
// 2 give 3. The top grade is left out, since an item of that grade cannot be raised, and missing
// rows are skipped.
int MostMaterials() {
    int most = 0;
    for (int grade = 0; grade < EquipModel::maxGrade; ++grade) {
        const EquipGradeStaticData* row = StaticDataManager::instance().GetEquipGradeData(grade);
        if (row != nullptr) most = std::max(most, row->require1 + row->require2);
    }
    return most;
}

/// It fades as it ends, because a clip's last frame stays.
Widget BuildBurst(Widget stand) {
    const Widget burst =
        Animated(stand.Child("Burst").Size(520, 520), "Fx/Burst", 0.06f, 1).Tint(Theme::current().gold);
    // The burst keeps full opacity until 0.4, then fades to nothing by 0.55.
    burst.Group().Animate("Fade", {{AnimationTrack::Alpha(burst.object(), {{0, 1}, {0.4f, 1}, {0.55f, 0}})}});
    burst.As<Animator>().initialState = "Fade";
    // It starts hidden because activating it plays it, which MergeCanvas does after a successful
    // merge.
    return burst.Hidden();
}

void BuildPreview(Widget area, MergeCanvas& view) {
    const Theme& theme = Theme::current();
    const Widget stand = area.Child("Result").Left(290);
    view.slotBackcgroundEffectObj = Spinning(Icon(stand, "Fx/Rays", 400).Tint(theme.gold), 10);
    // The previewed item does not exist yet, so its slot takes no taps and carries no mark of use.
    view.resultEquipSlot = EquipSlot(stand, "MergeResult", {.width = 220, .tappable = false, .marksUse = false});
    view.mergeEffect = BuildBurst(stand);

    const Widget words = Panel(area, "Words", PanelStyle::Inset).Inset({.left = 300});
    // The hint shares the panel with the lines below. They do not clash: it is shown while there
    // is no main item, and then ShowPreview leaves the lines empty.
    view.pickHint = Caption(words, "merge_pick_hint", Inked(38).Colored(theme.soft)).Inset(36, 20);

    const Widget lines = words.Child("Lines").Inset(26, 14).Column();
    const TextStyle style = Outlined(36).Aligned(anchor::left);
    view.nameText = Label(lines, "Name", style.Sized(46).Colored(theme.gold)).Height(62);
    view.maxLevelText = Label(lines, "MaxLevel", style).Height(48);
    view.mainStatText = Label(lines, "MainStat", style).Height(48);
    view.nextAbilityText = Label(lines, "NextAbility", style.Sized(32));
}

void BuildPlaces(Widget well, MergeCanvas& view) {
    const Widget row = well.Row({.spacing = 14});
    const auto place = [&](std::string name, float width) -> SlotUI* {
        auto& slot = EquipSlot(row, std::move(name), {.width = width}).As<SlotUI>();
        // The main slot and the material slots share the list's click handler, so tapping a filled
        // place toggles its item and thereby drops it. The handler keeps a reference to the view,
        // which must outlive the slots.
        slot.SetClickEvent([&view](SlotUI& clicked) { view.OnClickEquipSlot(clicked); });
        return &slot;
    };
    view.mainEquipSlot = place("MergeMain", 184);
    Icon(row, "Icon/Plus", 72);
    for (int index = 0, count = MostMaterials(); index < count; ++index) {
        // The order of this list matters: ShowPlaces puts the place with a given index into the
        // slot with the same index.
        view.matrialEquipSlotList.push_back(place(Format("MergeMaterial{0}", index), 160));
    }
}

void BuildAction(Widget area, MergeCanvas& view) {
    const Widget merge = TextButton(area, "MergeButton", ButtonColor::Gold, "merge_action", 56).Left(600);
    view.mergeButton = merge.OnClick(view, &MergeCanvas::OnClickMerge);
    const TextStyle hint = Inked(34).Colored(Theme::current().soft).Aligned(anchor::left);
    // Both hints and the merge button occupy the same spot. UpdateUI shows at most one of them,
    // since their conditions exclude one another.
    view.materialHint = Caption(area, "merge_material_hint", hint).Left(600, 16);
    view.topGradeHint = Caption(area, "merge_top_grade", hint).Left(600, 16);
    view.sortText = SortButton(area, "MergeSort").Right(250).OnClick(view, &MergeCanvas::OnClickSort);
}

}  // namespace

void BuildMergePopup(Widget screen) {
    const PopupFrame popup = BuildPopup(
        screen, {.name = "Merge", .size = {1000, 1660}, .titleKey = "merge_title", .ribbon = RibbonColor::Purple});
    auto& view = popup.root.Add<MergeCanvas>();
    popup.OnClose([&view] { view.Close(); });

    const Widget column = popup.body.Column({.spacing = 18});
    BuildPreview(column.Child("Preview").Height(290), view);
    BuildPlaces(Panel(column, "Places", PanelStyle::Inset).Height(224), view);
    BuildAction(column.Child("Action").Height(132), view);

    const Widget list = EquipList(Panel(column, "Items", PanelStyle::Inset), "MergeList", 160).Inset(6, 8);
    view.listView = list;
    view.equipListUI = list;
    // The popup starts closed. MergeCanvas::Init enables the list, and Close disables it again.
    view.equipListUI->SetEnabled(false);
}

}  // namespace crystalhold
