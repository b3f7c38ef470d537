/*
 * Lists the controls and texts on screen and tells whether a press can reach them. Both listings
 * walk the UI tree's visible rectangles from back to front, drop what is transparent, not live or
 * clipped to nothing, and give the rest in screen pixels. The lookup by name filters the control
 * listing, so each call walks the tree anew.
 */
#include "engine/ui/inspection.h"

#include <algorithm>

#include "engine/ui/controls/control.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_tree.h"

namespace crystalhold {
namespace {

/// Tried in order, as fractions of a control.
constexpr std::array<float, 5> probes{0.5f, 0.25f, 0.75f, 0.03f, 0.97f};

std::optional<Vec2> TapPoint(std::span<const VisibleRect> visible, const VisibleRect& control, const Rect& area) {
    for (const float x : probes) {
        for (const float y : probes) {
            const Vec2 point = area.At({x, y});
            // The test compares addresses, so `control` must be an element of `visible` itself and
            // not a copy.
            if (UiTree::FrontmostAt(visible, point) == &control) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<ControlReport> VisibleControls() {
    const std::vector<VisibleRect> visible = UiTree::current().Visible();
    std::vector<ControlReport> reports;
    for (const VisibleRect& item : visible) {
        // An object without controls drops out here too, because none_of holds for an empty list.
        if (item.placement.tint.a <= 0 || std::ranges::none_of(item.rect->parts().controls, &Control::isLive)) continue;
        const Rect whole = item.placement.toScreen.MapBounds(item.placement.rect);
        const Rect shown = whole.Intersection(item.clip);
        if (shown.isEmpty()) continue;

        GameObject& object = item.rect->object();
        // A difference of up to one pixel is put down to rounding: 100 pixels cut to 99 do not
        // count as clipped.
        const bool clipped = glm::length(whole.size() - shown.size()) > 1;
        reports.push_back({&object, object.name(), shown, clipped, TapPoint(visible, item, shown)});
    }
    return reports;
}

std::vector<TextReport> VisibleTexts() {
    const std::vector<VisibleRect> visible = UiTree::current().Visible();
    std::vector<TextReport> reports;
    for (const VisibleRect& item : visible) {
        const auto* text = dynamic_cast<const Text*>(item.rect->parts().graphic);
        if (text == nullptr || !text->isLive() || item.placement.tint.a * text->color.a <= 0) continue;
        const Rect shown = item.placement.toScreen.MapBounds(text->textBounds()).Intersection(item.clip);
        if (shown.isEmpty()) continue;

        // Later elements lie in front, so the search starts just after this one. Only the centre
        // is tested, so a text hidden at its edge alone is not covered.
        const bool covered = std::any_of(&item + 1, visible.data() + visible.size(),
                                         [&](const VisibleRect& front) { return front.Catches(shown.center()); });
        reports.push_back({text->plainText(), shown, text->overflows(), text->missingGlyphs(), covered});
    }
    return reports;
}

std::optional<ControlReport> FindControl(std::string_view name) {
    std::optional<ControlReport> best;
    for (ControlReport& control : VisibleControls()) {
        // Later matches lie further in front and replace earlier ones, except that a covered one
        // never replaces one with a tap point.
        if (control.name == name && (control.tapPoint || !best || !best->tapPoint)) best = std::move(control);
    }
    return best;
}

}  // namespace crystalhold
