/*
 * Walks the canvases from their roots down, handing each object a copy of what it inherits, so
 * that a change for one branch never leaks into its siblings. LayOut places the objects. Visible
 * then collects them into a list sorted from back to front, which Draw runs through forwards and
 * Raycast searches backwards. Layout cells left by the layout pass tell both walks which children
 * are scrolled out of sight.
 */
#include "engine/ui/ui_tree.h"

#include <algorithm>

#include "engine/core/run_scoped.h"
#include "engine/platform/application.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text/glyph_cache.h"

namespace crystalhold {
namespace {

/// Canvas units by which badges and glows may stick out of a cell without being cut off at a scroll view's edge.
constexpr float cullMargin = 60;

template <class T>
T* IfEnabled(T* component) {
    return component != nullptr && component->enabled() && !component->isDestroyed() ? component : nullptr;
}

bool HasDisabledCanvas(const RectTransform& rect) {
    return rect.parts().canvas != nullptr && !rect.parts().canvas->enabled();
}

// Pairs compare by their first member first, so anything in the world lies behind the screen's
// interface: a world canvas of order 50 gives (false, 50), which is less than (true, 0).
std::pair<bool, int> Depth(const VisibleRect& visible) {
    return {!visible.inWorld, visible.sortOrder};
}

// An inactive child, or one without a RectTransform, takes its whole branch out of the walk.
template <class Visitor>
void VisitActiveChildren(const RectTransform& rect, Visitor visit) {
    for (const GameObject* child : rect.object().children()) {
        if (!child->activeSelf()) continue;
        if (auto* childRect = child->Get<RectTransform>()) visit(*childRect);
    }
}

}  // namespace

bool VisibleRect::Catches(Vec2 pixel) const {
    if (!hearsPointer || !clip.Contains(pixel)) return false;
    if (!rect->blocksPointer && std::ranges::none_of(rect->parts().controls, &Control::isLive)) return false;
    // The bounds on screen are a quick first test. They are too large for a turned rectangle: a
    // square of 100 turned by 45 degrees has bounds about 141 wide. The second test therefore
    // takes the pixel back into the rectangle's own space.
    return placement.toScreen.MapBounds(placement.rect).Contains(pixel) &&
           placement.rect.Contains(placement.toScreen.Inverse().MapPoint(pixel));
}

UiTree& UiTree::current() {
    return RunScoped<UiTree>();
}

// Nested canvases are passed over here, as the walk from their root reaches them. A root's context
// has no parent size, which makes LayOutSelf and Collect use the root's own size.
template <class Visitor>
void UiTree::VisitRoots(Visitor visit) {
    for (const Canvas::Space space : {Canvas::Space::World, Canvas::Space::Screen}) {
        _canvases.Visit([&](const Canvas& canvas) {
            if (canvas.space != space || !canvas.isRoot()) return;
            visit(canvas.rectTransform(), Context{.worldToScreen = canvas.worldToScreen(),
                                                  .clip = {{}, Screen::size()},
                                                  .inWorld = space == Canvas::Space::World});
        });
    }
}

void UiTree::LayOut() {
    VisitRoots([](RectTransform& root, const Context& context) { LayOutBranch(root, context, true); });
}

void UiTree::Draw(DrawList& list) {
    RunScoped<GlyphCache>().Trim();
    for (const VisibleRect& visible : Visible()) {
        const Graphic* graphic = IfEnabled(visible.rect->parts().graphic);
        if (graphic == nullptr) continue;
        // Each item brings its own clip, since sorting by depth can put objects from different
        // branches next to each other.
        list.PushClip(visible.clip);
        graphic->Draw(list, visible.placement);
        list.PopClip();
    }
}

std::vector<VisibleRect> UiTree::Visible() {
    std::vector<VisibleRect> visible;
    VisitRoots([&](RectTransform& root, const Context& context) { Collect(root, context, visible); });
    return visible;
}

GameObject* UiTree::Raycast(Vec2 pixel) {
    const std::vector<VisibleRect> visible = Visible();
    const VisibleRect* hit = FrontmostAt(visible, pixel);
    return hit != nullptr ? &hit->rect->object() : nullptr;
}

// The result points into the caller's list and is valid only as long as that list is.
const VisibleRect* UiTree::FrontmostAt(std::span<const VisibleRect> visible, Vec2 pixel) {
    const auto hit =
        std::find_if(visible.rbegin(), visible.rend(), [pixel](const auto& v) { return v.Catches(pixel); });
    return hit != visible.rend() ? &*hit : nullptr;
}

// The order matters: content is fitted before the rectangle is placed, and the children are
// arranged last, once it has its size.
Vec2 UiTree::LayOutSelf(RectTransform& rect, std::optional<Vec2> parentSize) {
    rect.FitContent();
    if (!parentSize) rect.PlaceNow();
    const Vec2 size = parentSize ? rect.Place(*parentSize) : rect.size();
    if (LayoutGroup* layout = IfEnabled(rect.parts().layout)) layout->Arrange();
    return size;
}

void UiTree::LayOutBranch(RectTransform& rect, Context context, bool skipsUnseen) {
    const Vec2 size = LayOutSelf(rect, context.parentSize);
    if (rect.object().children().empty()) return;

    // Read after LayOutSelf, which may have moved the object.
    const Affine toScreen = context.worldToScreen * rect.transform().localToWorld();
    context.Enter(rect, size, toScreen);
    const bool arranges = IfEnabled(rect.parts().layout) != nullptr;
    VisitActiveChildren(rect, [&](RectTransform& child) {
        // A cell from an earlier arrangement must go before the test below, or a child that no
        // longer belongs to a layout could still count as scrolled away.
        if (!arranges || child.ignoresLayout) child._cell.reset();
        if (skipsUnseen && (IsScrolledAway(child, toScreen, context.clip) || HasDisabledCanvas(child))) {
            // An unseen child still gets its own place, but the work for everything below it is
            // saved.
            child.Place(size);
        } else {
            LayOutBranch(child, context, skipsUnseen);
        }
    });
}

// Lays out one branch at once, whether or not it can be seen. The ancestors are gathered from the
// inside out and taken from the back, so the outermost is placed first and each hands its size
// down. The context needs no clip or transform, because nothing is skipped.
void UiTree::Rebuild(RectTransform& rect) {
    std::vector<RectTransform*> ancestors;
    for (RectTransform* above = rect.parent(); above != nullptr; above = above->parent()) ancestors.push_back(above);

    Context context;
    for (; !ancestors.empty(); ancestors.pop_back()) {
        context.parentSize = LayOutSelf(*ancestors.back(), context.parentSize);
    }
    LayOutBranch(rect, context, false);
}

void UiTree::Collect(RectTransform& rect, Context context, std::vector<VisibleRect>& visible) {
    if (HasDisabledCanvas(rect)) return;
    const RectTransform::Parts& parts = rect.parts();
    if (parts.canvas != nullptr) context.sortOrder = parts.canvas->sortOrder.value_or(context.sortOrder);
    if (const CanvasGroup* group = IfEnabled(parts.group)) {
        // Nested groups multiply: 0.5 inside 0.5 shows at 0.25.
        context.tint.a *= Clamp01(group->alpha);
        context.hearsPointer = context.hearsPointer && group->blocksRaycasts;
    }
    // A fully transparent branch stays in the list while it hears the pointer, so it can still
    // catch presses.
    if (context.tint.a <= 0 && !context.hearsPointer) return;
    for (const Control* control : parts.controls) context.tint = context.tint * control->tint();

    // A child with a layout cell keeps the size it has; others are measured against their parent.
    const bool placed = context.parentSize && !rect._cell;
    const Vec2 size = placed ? rect.SizeIn(*context.parentSize) : rect.size();
    const Affine toScreen = context.worldToScreen * rect.transform().localToWorld();
    const VisibleRect item{&rect,           {Rect::Around({}, size), toScreen, context.tint},
                           context.clip,    context.sortOrder,
                           context.inWorld, context.hearsPointer};
    // Inserting after equals keeps the order of the walk: parents lie behind their children and
    // earlier siblings behind later ones. The list must stay sorted for the search to work.
    visible.insert(std::ranges::upper_bound(visible, Depth(item), {}, Depth), item);

    // Comes after the item is made, so a clipping object cuts off its children but not itself.
    context.Enter(rect, size, toScreen);
    VisitActiveChildren(rect, [&](RectTransform& child) {
        if (!IsScrolledAway(child, toScreen, context.clip)) Collect(child, context, visible);
    });
}

bool UiTree::IsScrolledAway(const RectTransform& child, const Affine& parentToScreen, const Rect& clip) {
    if (!child._cell) return false;
    // A negative inset enlarges: a cell 100 wide is tested as 220. Children without a cell are
    // never culled.
    const Rect reach = Insets::All(-cullMargin).Shrink(*child._cell);
    return !parentToScreen.MapBounds(reach).Overlaps(clip);
}

void UiTree::Context::Enter(const RectTransform& rect, Vec2 size, const Affine& toScreen) {
    parentSize = size;
    // The clip is an upright rectangle on screen, so a turned object clips to its bounds.
    if (rect.clipsChildren) clip = clip.Intersection(toScreen.MapBounds(Rect::Around({}, size)));
}

}  // namespace crystalhold
