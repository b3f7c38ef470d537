#pragma once

#include <optional>

#include "engine/ui/ui_component.h"

namespace crystalhold {

/// The root of an interface, or of a part of one that shows and hides as a whole, such as a popup. Disabling it hides
/// everything below it from the eye and the pointer, and leaves those objects running.
class Canvas final : public UiComponent {
public:
    enum class Space {
        Screen,  ///< Covers the screen, scaled so that `referenceSize` always fits the safe area.
        World,   ///< Has its own size and stands where its Transform is, in front of the world and behind the screen's.
    };

    static constexpr Vec2 referenceSize{1080, 1920};

    explicit Canvas(Space where = Space::Screen) : space(where) {}

    /// Counts only on a canvas that has no interface object above it.
    Space space;

    /// Higher orders are in front. A nested canvas without one is drawn in its place among its siblings.
    std::optional<int> sortOrder;

    /// Raised whenever the canvas comes into view.
    Event<> onShown;

    /// Pixels for each unit of a screen canvas.
    static float scaleFactor();

    bool isRoot() const { return rectTransform().parent() == nullptr; }
    bool coversScreen() const { return space == Space::Screen && isRoot(); }

    /// Takes the world positions of the objects under this root canvas to pixels.
    Affine worldToScreen() const;

private:
    void OnEnable() override;
    void OnDisable() override { _seat.Leave(); }

    RosterSeat _seat;
};

/// Fades everything below it, and can make it deaf to the pointer.
class CanvasGroup final : public UiComponent {
public:
    float alpha = 1;

    /// When false, the pointer passes through to whatever lies behind.
    bool blocksRaycasts = true;
};

}  // namespace crystalhold
