#pragma once

#include "engine/core/component.h"

namespace crystalhold {

class DrawList;

/// Makes all renderers on and below its object sort as one, by its own order and height; their orders then only count
/// among themselves. Of nested groups the outermost decides.
class SortingGroup : public Component {
public:
    explicit SortingGroup(int order = 0) : sortingOrder(order) {}

    int sortingOrder;

private:
    friend class WorldPainter;

    void OnEnable() override;
    void OnDisable() override;

    int _rank = 0;  ///< Tells apart groups of one order and height.
};

/// Something that the camera sees while it is live. A higher sorting order draws in front; within one order, what
/// stands lower in the world does, and then what was enabled later.
class Renderer : public Component {
public:
    int sortingOrder = 0;

protected:
    /// `toScreen` takes world units to pixels.
    virtual void Draw(DrawList& list, const Affine& toScreen) const = 0;

private:
    friend class WorldPainter;

    void OnEnable() final;
    void OnDisable() final { _seat.Leave(); }
    void OnAncestryChanged() final { _groupKnown = false; }

    const SortingGroup* group();

    RosterSeat _seat;
    const SortingGroup* _group = nullptr;
    bool _groupKnown = false;
};

}  // namespace crystalhold
