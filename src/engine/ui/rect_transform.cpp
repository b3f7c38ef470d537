/*
 * Works out the size and position of interface rectangles and keeps their Transforms in line.
 * Sizes are derived on request by walking up to the nearest cell or the root, while positions are
 * written to the Transform when a rectangle is placed. Moves made directly on the Transform show
 * up as drift from the last placed position, and the next placement under a parent or in a cell
 * takes them into the anchored position.
 */
#include "engine/ui/rect_transform.h"

#include "engine/platform/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/ui_tree.h"

namespace crystalhold {
namespace {

// The canvas is looked for on the topmost rectangle only; without one, world positions pass
// through unchanged.
Affine ToScreen(const RectTransform& rect) {
    const RectTransform* root = &rect;
    while (const RectTransform* above = root->parent()) root = above;
    const Canvas* canvas = root->parts().canvas;
    return (canvas != nullptr ? canvas->worldToScreen() : Affine{}) * rect.transform().localToWorld();
}

}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
    auto* rect = object.Get<RectTransform>();
    return rect != nullptr ? *rect : object.Add<RectTransform>();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    // Clears the drift. Otherwise placing would add an earlier move of the Transform to the new
    // position.
    _placedAt = transform().localPosition();
    PlaceNow();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // Must be set first, since the position is derived from it and placing reads it.
    sizeDelta = max - min;
    SetAnchoredPosition(min + sizeDelta * pivot);
}

Vec2 RectTransform::size() const {
    if (_cell) return SizeIn(_cell->size());
    if (const RectTransform* above = parent()) return SizeIn(above->size());
    const Canvas* canvas = parts().canvas;
    // A root that covers the screen ignores its own anchors and `sizeDelta`: 1920 pixels at a
    // scale factor of 1.5 are 1280 units.
    return canvas != nullptr && canvas->coversScreen() ? Screen::size() / Canvas::scaleFactor() : SizeIn({});
}

Rect RectTransform::screenRect() const {
    return ToScreen(*this).MapBounds(rect());
}

Vec2 RectTransform::ScreenToLocal(Vec2 pixel) const {
    return ToScreen(*this).Inverse().MapPoint(pixel);
}

void RectTransform::RebuildLayout() {
    UiTree::Rebuild(*this);
}

RectTransform* RectTransform::parent() const {
    const GameObject* above = object().parent();
    return above != nullptr ? above->Get<RectTransform>() : nullptr;
}

const RectTransform::Parts& RectTransform::parts() const {
    const auto components = object().components();
    // The newest component is compared as well, because removing one and adding another leaves the
    // count as it was.
    if (components.size() != _componentCount || components.back().get() != _newestComponent) {
        _componentCount = components.size();
        _newestComponent = components.back().get();
        _parts = {object().Get<Canvas>(), object().Get<CanvasGroup>(), object().Get<LayoutGroup>(),
                  object().Get<Graphic>(), object().GetAll<Control>()};
    }
    return _parts;
}

Vec2 RectTransform::SizeIn(Vec2 frameSize) const {
    // Never negative: a frame of 100 with full stretch and a `sizeDelta` of -120 gives 0, not -20.
    return glm::max(frameSize * (anchorMax - anchorMin) + sizeDelta, Vec2{});
}

void RectTransform::FitContent() {
    // The width comes first, because the height of wrapped text and of a grid depends on it.
    for (const Axis axis : {Horizontal, Vertical}) {
        if (!fitsContent[axis]) continue;
        if (LayoutGroup* layout = parts().layout) {
            sizeDelta[axis] = layout->PreferredLength(axis);
        } else if (const Graphic* graphic = parts().graphic) {
            sizeDelta[axis] = graphic->PreferredLength(axis);
        }
    }
}

Vec2 RectTransform::Place(Vec2 parentSize) {
    const Rect frame = _cell.value_or(Rect::Around({}, parentSize));
    const Vec2 ownSize = SizeIn(frame.size());
    // Has to come before `_placedAt` is overwritten, since the drift is measured from the old
    // value.
    _anchoredPosition = anchoredPosition();
    // The last term leads from the pivot to the centre. In a frame 200 wide, with anchors and
    // pivot at 0, position 10 and width 50, x is -100 + 10 + 25 = -65, so the rectangle runs from
    // -90 to -40.
    _placedAt = frame.At(glm::mix(anchorMin, anchorMax, pivot)) + _anchoredPosition + (0.5f - pivot) * ownSize;
    transform().SetLocalPosition(_placedAt);
    return ownSize;
}

void RectTransform::PlaceNow() {
    if (const RectTransform* above = parent()) {
        Place(above->size());
    } else if (const Canvas* canvas = parts().canvas; canvas != nullptr && canvas->coversScreen()) {
        // Half the screen size centres the root, and the scale turns canvas units below it into
        // pixels.
        transform().SetLocalPosition(Screen::size() * 0.5f);
        transform().SetLocalScale(Canvas::scaleFactor());
    }
}

}  // namespace crystalhold
