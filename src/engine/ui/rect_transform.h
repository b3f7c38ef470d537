#pragma once

#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/rect.h"

namespace crystalhold {

class Canvas;
class CanvasGroup;
class Control;
class Graphic;
class LayoutGroup;

/// Indexes a Vec2.
enum Axis { Horizontal, Vertical };

constexpr Axis Across(Axis axis) {
    return axis == Vertical ? Horizontal : Vertical;
}

/// The rectangle of an interface object, in canvas units with y up. It is anchored in a frame, which is its parent's
/// rectangle or the cell that its parent's layout gives it.
///
/// The object's Transform stands at the rectangle's centre, so scaling and turning happen about the centre. Moving the
/// Transform moves the rectangle too. Under a screen canvas, world positions are screen pixels.
class RectTransform final : public Component {
public:
    /// The interface components on the same object.
    struct Parts {
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        LayoutGroup* layout = nullptr;
        Graphic* graphic = nullptr;
        std::vector<Control*> controls;
    };

    /// Fractions of the frame. On an axis where they differ, the rectangle stretches with the frame.
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};

    /// The point of the rectangle that `anchoredPosition` places, and that stays put when the size changes.
    Vec2 pivot{0.5f, 0.5f};

    /// Added to the distance between the anchors; on an axis that does not stretch, simply the size.
    Vec2 sizeDelta;

    /// On these axes, which must not stretch, the size follows the object's layout or text.
    glm::bvec2 fitsContent{false, false};

    /// Its share of a row's or column's free length, when it stretches along it.
    float flex = 1;
    bool ignoresLayout = false;
    bool clipsChildren = false;

    /// Keeps the pointer from whatever lies behind. Controls always do; pictures and texts never.
    bool blocksPointer = false;

    /// The object's RectTransform, which is added if it has none.
    static RectTransform& Of(GameObject& object);

    Vec2 anchoredPosition() const { return _anchoredPosition + drift(); }
    void SetAnchoredPosition(Vec2 position);

    /// From the anchors to the bottom left and top right corners.
    Vec2 offsetMin() const { return anchoredPosition() - sizeDelta * pivot; }
    Vec2 offsetMax() const { return offsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    bool Stretches(Axis axis) const { return anchorMin[axis] != anchorMax[axis]; }

    /// Always current, except for what layouts decide: that is as of the last frame or `RebuildLayout`.
    Vec2 size() const;

    /// In the object's own space.
    Rect rect() const { return Rect::Around({}, size()); }

    /// In pixels from the bottom left.
    Rect screenRect() const;
    Vec2 ScreenToLocal(Vec2 pixel) const;

    /// Lays out this object and all below it now instead of at the end of the frame, even while it is hidden.
    void RebuildLayout();

    RectTransform* parent() const;
    const Parts& parts() const;

private:
    friend class LayoutGroup;
    friend class UiTree;

    void Awake() override { PlaceNow(); }

    /// How far somebody else has moved the Transform since it was last placed.
    Vec2 drift() const { return transform().localPosition() - _placedAt; }

    Vec2 SizeIn(Vec2 frameSize) const;
    void FitContent();

    /// Brings the Transform in line, and answers the size.
    Vec2 Place(Vec2 parentSize);
    void PlaceNow();

    Vec2 _anchoredPosition;
    Vec2 _placedAt;
    std::optional<Rect> _cell;  ///< Measured from the parent's centre.

    // The parts are looked up again when the number of components or the newest one has changed.
    mutable Parts _parts;
    mutable std::size_t _componentCount = 0;
    mutable Handle<Component> _newestComponent;
};

}  // namespace crystalhold
