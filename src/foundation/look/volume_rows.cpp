/*
 * Builds two rows of icon, caption, slider and percentage, and leaves pointers to the sliders and
 * percentage texts in the popup's fields, through which the popup can reach them.
 */
#include "foundation/look/volume_rows.h"

#include "engine/ui/controls/slider.h"
#include "foundation/audio/volume_popup.h"
#include "foundation/look/widgets.h"

namespace crystalhold {
namespace {

// `slider` and `percent` are references to the popup's own pointers; the widgets convert to the
// component that each one points to.
void AddRow(Widget rows, std::string name, std::string_view icon, std::string key, Slider*& slider, Text*& percent) {
    const Widget row = Panel(rows, "Row", PanelStyle::Inset).Row({.spacing = 10, .padding = {24, 0, 24, 0}});
    Icon(row, icon, 72);
    Caption(row, std::move(key), Outlined(38).Aligned(anchor::left)).Size(150, 60);
    slider = SliderBar(row, std::move(name));
    percent = Label(row, "Percent", Outlined(38).Colored(Theme::current().gold).Aligned(anchor::right)).Size(104, 60);
}

}  // namespace

Widget VolumeRows(Widget parent, VolumePopup& popup) {
    // The gap of 20 leaves 280 for the two rows, so each has room for a slider bar, which is 90
    // high.
    const Widget rows = parent.Child("Volumes").Height(300).Column({.spacing = 20});
    AddRow(rows, "MusicSlider", "Icon/Music", "volume_music", popup.bgmSoundSlider, popup.bgmSoundText);
    AddRow(rows, "EffectSlider", "Icon/Sound", "volume_effects", popup.effectSoundSlider, popup.effectSoundText);
    return rows;
}

}  // namespace crystalhold
