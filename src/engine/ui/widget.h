#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace crystalhold {

/// Points of a rectangle, as fractions from its bottom left.
namespace anchor {
inline constexpr Vec2 topLeft{0, 1};
inline constexpr Vec2 top{0.5f, 1};
inline constexpr Vec2 topRight{1, 1};
inline constexpr Vec2 left{0, 0.5f};
inline constexpr Vec2 center{0.5f, 0.5f};
inline constexpr Vec2 right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 0};
inline constexpr Vec2 bottom{0.5f, 0};
inline constexpr Vec2 bottomRight{1, 0};
}  // namespace anchor

struct TextStyle {
    float size = 40;
    Color color;
    float outlineWidth = 0;  ///< In ems.
    Color outlineColor = colors::black;
    Vec2 alignment = anchor::center;

    TextStyle Sized(float fontSize) const { return {fontSize, color, outlineWidth, outlineColor, alignment}; }
    TextStyle Colored(Color fill) const { return {size, fill, outlineWidth, outlineColor, alignment}; }
    TextStyle Aligned(Vec2 point) const { return {size, color, outlineWidth, outlineColor, point}; }
};

struct LineDef {
    float spacing = 0;
    Insets padding;
    float alignment = 0.5f;  ///< Where children gather when none stretches: 0 at the top or left, 1 at the other end.
};

struct GridDef {
    Vec2 cellSize;
    Vec2 spacing;
    int columns = 0;  ///< 0 takes as many as fit.
    Insets padding;
    bool centersLastRow = false;
};

/// A builder's grip on an interface object. Calls chain, and a new object fills its parent until it is placed:
///
///     Widget card = parent.Child("Card").Top(300, 40).Inset(60, 0).Sliced(paper).Row({.spacing = 20});
///     view.icon = card.Child("Icon").Size(200, 200).Picture(sprite);
///     view.title = card.Child("Title").Write("Hello", style);
///
/// It converts to a pointer to its object or to any of its components, which is how a component's fields are wired.
class Widget {
public:
    /// Makes an interface object of any object.
    Widget(GameObject& object) : _rect(&RectTransform::Of(object)) {}

    /// A new canvas over the whole screen, or a new one in the world whose units are art units.
    static Widget ScreenCanvas(GameObject& parent, std::string name, int sortOrder = 0);
    static Widget WorldCanvas(GameObject& parent, std::string name, Vec2 size);

    Widget Child(std::string name) const { return object().AddChild(std::move(name)); }

    GameObject& object() const { return _rect->object(); }
    RectTransform& rect() const { return *_rect; }

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) const {
        return object().Add<T>(std::forward<Args>(args)...);
    }

    /// The `T` on this object or the first below it. Throws std::logic_error when there is none.
    template <std::derived_from<Component> T>
    T& As() const {
        T* component = object().GetInChildren<T>();
        if (component == nullptr) throw std::logic_error(object().name() + " lacks a component that it is wired for");
        return *component;
    }

    template <std::derived_from<Component> T>
    operator T*() const {
        return &As<T>();
    }
    operator GameObject*() const { return &object(); }
    operator Transform*() const { return &object().transform(); }

    // Placing. In a row, column or grid, "the parent" is the object's cell.

    /// A fixed size, with its own `point` at the parent's `point` plus `offset`; y is up.
    Widget At(Vec2 point, Vec2 offset, Vec2 size) const;

    /// A fixed size on one axis or both; centred, unless it was anchored before.
    Widget Size(float width, float height) const { return Width(width).Height(height); }
    Widget Width(float width) const { return Length(Horizontal, width); }
    Widget Height(float height) const { return Length(Vertical, height); }

    /// Against one edge of the parent, `gap` away from it. The other axis stays as it is.
    Widget Top(float height, float gap = 0) const { return Dock(Vertical, 1, height, gap); }
    Widget Bottom(float height, float gap = 0) const { return Dock(Vertical, 0, height, gap); }
    Widget Left(float width, float gap = 0) const { return Dock(Horizontal, 0, width, gap); }
    Widget Right(float width, float gap = 0) const { return Dock(Horizontal, 1, width, gap); }

    /// Margins, on the axes that stretch.
    Widget Inset(const Insets& margins) const;
    Widget Inset(float x, float y) const { return Inset({x, y, x, y}); }

    /// Stretches between two points of the parent.
    Widget Between(Vec2 anchorMin, Vec2 anchorMax) const;
    Widget Move(float x, float y) const;
    Widget Scale(float factor) const;
    Widget Rotate(float degrees) const;

    /// The size follows the object's text or layout.
    Widget FitWidth() const { return Fit(Horizontal); }
    Widget FitHeight() const { return Fit(Vertical); }
    Widget Flex(float share) const;
    Widget IgnoreLayout() const;

    // Arranging the children.

    Widget Row(const LineDef& def = {}) const { return Line(Horizontal, def); }
    Widget Column(const LineDef& def = {}) const { return Line(Vertical, def); }
    Widget Grid(const GridDef& def) const;
    Widget Clip() const;

    /// Makes this a scroll view, and answers its content, which fits the row, column or grid that it is given.
    Widget Scrolling(Axis axis = Vertical) const;

    // Showing something. An object shows one thing; children are drawn over it.

    /// Keeps the sprite's proportions.
    Widget Picture(const Sprite* sprite = nullptr) const { return Show(sprite, Image::Mode::KeepAspect); }
    Widget Stretched(const Sprite* sprite) const { return Show(sprite, Image::Mode::Stretched); }
    Widget Sliced(const Sprite* sprite, float borderScale = 1) const;
    Widget Solid(Color color) const { return Show(nullptr, Image::Mode::Solid).Tint(color); }
    Widget Write(std::string text, const TextStyle& style) const;

    /// These change what the object already shows.
    Widget Tint(Color color) const;
    Widget Filled(Image::Fill fill = Image::Fill::Horizontal, float amount = 0) const;

    // Behaving.

    /// Adds a Button, unless the object has one of any kind.
    Widget OnClick(std::function<void()> handler) const;

    /// `target` must be in the same prefab or scene.
    template <class T, class Method>
    Widget OnClick(T& target, Method method) const {
        return OnClick([&target, method] { std::invoke(method, target); });
    }

    Widget BlockPointer() const;

    /// Adds a CanvasGroup, unless the object has one.
    Widget Group(float alpha = 1) const;

    /// Adds a state to the object's Animator. A looping state plays by itself.
    Widget Animate(std::string name, AnimationState state) const;

    Widget Named(std::string name) const;
    Widget Hidden() const;

private:
    template <class T>
    T& Ensure() const {
        T* component = object().Get<T>();
        return component != nullptr ? *component : Add<T>();
    }

    Widget Length(Axis axis, float length) const;
    Widget Dock(Axis axis, float edge, float length, float gap) const;
    Widget Fit(Axis axis) const;
    Widget Line(Axis axis, const LineDef& def) const;
    Widget Show(const Sprite* sprite, Image::Mode mode) const;

    RectTransform* _rect;
};

}  // namespace crystalhold
