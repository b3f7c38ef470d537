/*
 * Builds the base with the knob inside it, so that both move and hide together, and hands them to
 * a ControllerUI on the surrounding area.
 */
#include "battle/screen/builders/panel_builders.h"
#include "battle/screen/controller_ui.h"
#include "foundation/look/widgets.h"

namespace crystalhold {

ControllerUI& BuildStick(Widget screen) {
    const Widget area = screen.Child("Stick");
    const Widget base = Icon(area, "Stick/Base", 280).Named("Base").Hidden();

    auto& stick = area.Add<ControllerUI>();
    stick.padRoot = base;
    stick.pad = Icon(base, "Stick/Knob", 124).Named("Knob");
    return stick;
}

}  // namespace crystalhold
