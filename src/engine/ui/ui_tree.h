#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/roster.h"
#include "engine/ui/graphics/graphic.h"

namespace crystalhold {

/// An interface object that can be seen in this frame.
struct VisibleRect {
    RectTransform* rect = nullptr;
    Graphic::Placement placement;
    Rect clip;
    int sortOrder = 0;
    bool inWorld = false;
    bool hearsPointer = true;

    /// Whether a press at that pixel stops here, if nothing is in front.
    bool Catches(Vec2 pixel) const;
};

/// All canvases and what is below them: lays them out, draws them and finds what is under the pointer.
class UiTree {
public:
    static UiTree& current();

    void LayOut();
    void Draw(DrawList& list);

    /// From back to front.
    std::vector<VisibleRect> Visible();

    /// The frontmost control or blocking rectangle at a pixel; null when the interface lets the pointer through.
    GameObject* Raycast(Vec2 pixel);
    static const VisibleRect* FrontmostAt(std::span<const VisibleRect> visible, Vec2 pixel);

private:
    friend class Canvas;
    friend class RectTransform;

    /// What an object inherits from those above it.
    struct Context {
        Affine worldToScreen;
        std::optional<Vec2> parentSize;
        Rect clip;
        Color tint;
        int sortOrder = 0;
        bool inWorld = false;
        bool hearsPointer = true;

        /// Makes this the context of the children of `rect`.
        void Enter(const RectTransform& rect, Vec2 size, const Affine& toScreen);
    };

    template <class Visitor>
    void VisitRoots(Visitor visit);

    static Vec2 LayOutSelf(RectTransform& rect, std::optional<Vec2> parentSize);
    static void LayOutBranch(RectTransform& rect, Context context, bool skipsUnseen);
    static void Rebuild(RectTransform& rect);
    static void Collect(RectTransform& rect, Context context, std::vector<VisibleRect>& visible);
    static bool IsScrolledAway(const RectTransform& child, const Affine& parentToScreen, const Rect& clip);

    Roster<Canvas> _canvases;
};

}  // namespace crystalhold
