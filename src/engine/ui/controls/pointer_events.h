#pragma once

#include "engine/ui/controls/control.h"

namespace crystalhold {

/// Passes the pointer's doings on as events, for a builder to bind.
class PointerEvents final : public Control {
public:
    Event<> onDown;
    Event<> onUp;
    Event<> onClick;
    Event<> onExit;

    /// The drag events need this, and with it the object keeps drags from a scroll view above it.
    bool draggable = false;
    Event<> onBeginDrag;
    Event<> onDrag;
    Event<> onEndDrag;

private:
    void OnPointerDown(const Pointer&) override { onDown.Raise(); }
    void OnPointerUp(const Pointer&) override { onUp.Raise(); }
    void OnPointerClick(const Pointer&) override { onClick.Raise(); }
    void OnPointerExit(const Pointer&) override { onExit.Raise(); }
    bool acceptsDrag() const override { return draggable; }
    void OnBeginDrag(const Pointer&) override { onBeginDrag.Raise(); }
    void OnDrag(const Pointer&) override { onDrag.Raise(); }
    void OnEndDrag(const Pointer&) override { onEndDrag.Raise(); }
};

}  // namespace crystalhold
