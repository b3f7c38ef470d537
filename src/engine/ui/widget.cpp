/*
 * Builds interface objects by chained calls. A Widget is a handle on an object's RectTransform, so
 * the setters are const and change the object, not the handle. Most return the same widget for the
 * next call, while Scrolling returns the new content object. Length, Dock and Fit work on one axis
 * and leave the other alone.
 */
#include "engine/ui/widget.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/linear_layout.h"

namespace crystalhold {

Widget Widget::ScreenCanvas(GameObject& parent, std::string name, int sortOrder) {
    const Widget root = parent.AddChild(std::move(name));
    root.Add<Canvas>().sortOrder = sortOrder;
    return root;
}

// The size is in art units: under an unscaled parent, a width of artUnitsPerWorldUnit covers one
// world unit.
Widget Widget::WorldCanvas(GameObject& parent, std::string name, Vec2 size) {
    const Widget root = parent.AddChild(std::move(name));
    root.Add<Canvas>(Canvas::Space::World);
    return root.Size(size.x, size.y).Scale(1 / artUnitsPerWorldUnit);
}

// One point serves as both anchors and the pivot. With point {1, 1} and offset {-10, -10}, the top
// right corner sits 10 units in from the parent's top right corner on both axes.
Widget Widget::At(Vec2 point, Vec2 offset, Vec2 size) const {
    _rect->anchorMin = _rect->anchorMax = _rect->pivot = point;
    _rect->sizeDelta = size;
    _rect->SetAnchoredPosition(offset);
    return *this;
}

// Changes only the axes that stretch; a fixed axis keeps its offsets.
Widget Widget::Inset(const Insets& margins) const {
    Vec2 min = _rect->offsetMin();
    Vec2 max = _rect->offsetMax();
    for (const Axis axis : {Horizontal, Vertical}) {
        if (!_rect->Stretches(axis)) continue;
        min[axis] = axis == Horizontal ? margins.left : margins.bottom;
        // Offsets are measured from the anchors towards right and up, so a right margin of 10 is
        // an offset of -10.
        max[axis] = axis == Horizontal ? -margins.right : -margins.top;
    }
    _rect->SetOffsets(min, max);
    return *this;
}

Widget Widget::Between(Vec2 anchorMin, Vec2 anchorMax) const {
    _rect->anchorMin = anchorMin;
    _rect->anchorMax = anchorMax;
    return *this;
}

// Adds to the present position, so calling it twice with 5 moves by 10.
Widget Widget::Move(float x, float y) const {
    _rect->SetAnchoredPosition(_rect->anchoredPosition() + Vec2{x, y});
    return *this;
}

Widget Widget::Scale(float factor) const {
    object().transform().SetLocalScale(factor);
    return *this;
}

Widget Widget::Rotate(float degrees) const {
    object().transform().SetLocalRotation(degrees);
    return *this;
}

Widget Widget::Flex(float share) const {
    _rect->flex = share;
    return *this;
}

Widget Widget::IgnoreLayout() const {
    _rect->ignoresLayout = true;
    return *this;
}

Widget Widget::Grid(const GridDef& def) const {
    auto& grid = Add<GridLayout>();
    grid.cellSize = def.cellSize;
    grid.spacing = def.spacing;
    grid.columns = def.columns;
    grid.padding = def.padding;
    grid.centersLastRow = def.centersLastRow;
    return *this;
}

Widget Widget::Clip() const {
    _rect->clipsChildren = true;
    return *this;
}

// The content starts at the top, or at the left when scrolling sideways, with no length of its
// own, and is fitted to what it holds. Further calls on the result act on the content, so children
// added there scroll; keep the original widget to change the frame.
Widget Widget::Scrolling(Axis axis) const {
    const Widget content = Clip().Child("Content").Dock(axis, axis == Vertical ? 1 : 0, 0, 0).Fit(axis);
    auto& view = Add<ScrollView>();
    view.axis = axis;
    view.content = content;
    return content;
}

Widget Widget::Sliced(const Sprite* sprite, float borderScale) const {
    Show(sprite, Image::Mode::Sliced).As<Image>().borderScale = borderScale;
    return *this;
}

Widget Widget::Write(std::string text, const TextStyle& style) const {
    auto& label = Ensure<Text>();
    label.SetText(std::move(text));
    label.fontSize = style.size;
    label.color = style.color;
    label.outlineWidth = style.outlineWidth;
    label.outlineColor = style.outlineColor;
    label.alignment = style.alignment;
    return *this;
}

// Colours a graphic that is already there, so it follows a call such as Show.
Widget Widget::Tint(Color color) const {
    As<Graphic>().color = color;
    return *this;
}

Widget Widget::Filled(Image::Fill fill, float amount) const {
    auto& image = As<Image>();
    image.fill = fill;
    image.fillAmount = amount;
    return *this;
}

Widget Widget::OnClick(std::function<void()> handler) const {
    Ensure<Button>().onClick.Bind(std::move(handler));
    return *this;
}

Widget Widget::BlockPointer() const {
    _rect->blocksPointer = true;
    return *this;
}

Widget Widget::Group(float alpha) const {
    Ensure<CanvasGroup>().alpha = alpha;
    return *this;
}

// Adds a state or replaces the one of that name. A looping state also becomes the initial one, so
// the last looping state added wins, and it starts at once if the animator is live. Other states
// are only stored.
Widget Widget::Animate(std::string name, AnimationState state) const {
    auto& animator = Ensure<Animator>();
    // Read before the state is moved from.
    const bool loops = state.loops;
    animator.states[name] = std::move(state);
    if (loops) {
        animator.initialState = std::move(name);
        if (animator.isLive()) animator.Play(animator.initialState);
    }
    return *this;
}

Widget Widget::Named(std::string name) const {
    object().SetName(std::move(name));
    return *this;
}

Widget Widget::Hidden() const {
    object().SetActive(false);
    return *this;
}

// On a stretching axis sizeDelta would not be the length itself, so the axis is first docked to
// the parent's middle, which ends the stretching.
Widget Widget::Length(Axis axis, float length) const {
    if (_rect->Stretches(axis)) return Dock(axis, 0.5f, length, 0);
    _rect->sizeDelta[axis] = length;
    return *this;
}

// Puts both anchors and the pivot on one edge, 0 for left or bottom and 1 for right or top. The
// gap always points inwards from it: Dock(Vertical, 1, 40, 8) makes a strip 40 high whose top is 8
// below the parent's.
Widget Widget::Dock(Axis axis, float edge, float length, float gap) const {
    _rect->anchorMin[axis] = _rect->anchorMax[axis] = _rect->pivot[axis] = edge;
    _rect->sizeDelta[axis] = length;
    Vec2 position = _rect->anchoredPosition();
    position[axis] = edge == 0 ? gap : -gap;
    _rect->SetAnchoredPosition(position);
    return *this;
}

// Going through Length also ends any stretching on the axis. The length of 0 is a start, which
// FitContent replaces during layout.
Widget Widget::Fit(Axis axis) const {
    _rect->fitsContent[axis] = true;
    return Length(axis, 0);
}

Widget Widget::Line(Axis axis, const LineDef& def) const {
    auto& line = Add<LinearLayout>();
    line.axis = axis;
    line.spacing = def.spacing;
    line.padding = def.padding;
    line.alignment = def.alignment;
    return *this;
}

// Sets only the sprite and the mode, so Tint and Filled can be chained after it.
Widget Widget::Show(const Sprite* sprite, Image::Mode mode) const {
    auto& image = Ensure<Image>();
    image.sprite = sprite;
    image.mode = mode;
    return *this;
}

}  // namespace crystalhold
