/*
 * Follows one press from frame to frame and calls the controls it concerns. Dispatch reads the
 * input; Press finds the object under the pointer and the control that may drag, Move starts and
 * feeds the drag, and Release sends what is still owed. `_pressed` and `_entered` are emptied as
 * their last calls go out, so a press brings at most one up and one exit. Call catches what a
 * control throws, so the rest of the sequence still runs.
 */
#include "engine/ui/controls/pointer_router.h"

#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tree.h"

namespace crystalhold {
namespace {

/// The first live control, from `start` upwards, for which `takes` answers true.
template <class Predicate>
Control* NearestControl(const GameObject* start, Predicate takes) {
    for (const GameObject* object = start; object != nullptr; object = object->parent()) {
        for (Control* control : object->GetAll<Control>()) {
            // `takes` may act as well as ask: for the wheel it calls OnWheel, and the climb ends
            // at the control that used the turn.
            if (control->isLive() && takes(*control)) return control;
        }
    }
    return nullptr;
}

GameObject* UnderPointer() {
    return UiTree::current().Raycast(Input::position());
}

}  // namespace

void PointerRouter::Dispatch() {
    _pointer.delta = Input::position() - _pointer.position;
    _pointer.position = Input::position();

    if (Input::wasPressed()) {
        Press();
    } else if (_pointer.held) {
        Move();
        if (!Input::isHeld()) Release();
    }
    if (Input::wheel() != 0) {
        NearestControl(UnderPointer(), [](Control& control) { return control.OnWheel(Input::wheel()); });
    }
}

void PointerRouter::Press() {
    _pointer = {.position = _pointer.position, .pressPosition = _pointer.position, .held = true};
    _pressed = _entered = UnderPointer();
    _dragOwner = NearestControl(_pressed, [](const Control& control) { return control.acceptsDrag(); });
    Call(_dragOwner, &Control::OnPotentialDrag);
    Send(_pressed, &Control::OnPointerDown);
}

void PointerRouter::Move() {
    const float travelled = glm::distance(_pointer.position, _pointer.pressPosition);
    // The threshold is in canvas units: 32 at a scale of 0.5 means 16 pixels.
    if (!_pointer.dragging && _dragOwner != nullptr &&
        travelled > _dragOwner->dragThreshold() * Canvas::scaleFactor()) {
        _pointer.dragging = true;
        // When a control on another object takes the drag, the pressed one gets its up now and,
        // with `_pressed` empty, no click later.
        if (_pressed != &_dragOwner->object()) Send(std::exchange(_pressed, nullptr), &Control::OnPointerUp);
        Call(_dragOwner, &Control::OnBeginDrag);
    }
    if (_pointer.dragging) Call(_dragOwner, &Control::OnDrag);

    if (_entered != nullptr && _pointer.delta != Vec2{} && !IsOver(*_entered)) {
        Send(std::exchange(_entered, nullptr), &Control::OnPointerExit);
    }
}

void PointerRouter::Release() {
    _pointer.held = false;
    const GameObject* pressed = std::exchange(_pressed, nullptr);
    // Decided before the up is sent, since a handler may move or hide the object.
    const bool clicked = pressed != nullptr && !_pointer.dragging && IsOver(*pressed);
    Send(pressed, &Control::OnPointerUp);
    if (clicked) Send(pressed, &Control::OnPointerClick);
    Send(std::exchange(_entered, nullptr), &Control::OnPointerExit);
    if (_pointer.dragging) Call(_dragOwner, &Control::OnEndDrag);
}

bool PointerRouter::IsOver(const GameObject& target) const {
    if (UnderPointer() == &target) return true;

    // A pressed button shrinks, and must not slip out from under a finger that rests on its rim.
    constexpr float rim = 0.1f;
    // A pointer 100 pixels from the centre is tried again at 90, which a button whose edge has
    // shrunk from 100 to 94 still covers.
    const auto* rect = target.Get<RectTransform>();
    return rect != nullptr &&
           UiTree::current().Raycast(Lerp(_pointer.position, rect->screenRect().center(), rim)) == &target;
}

void PointerRouter::Send(const GameObject* target, Callback callback) const {
    if (target == nullptr) return;
    for (Control* control : target->GetAll<Control>()) Call(control, callback);
}

void PointerRouter::Call(Control* control, Callback callback) const {
    // Asked at each call, because an earlier callback may have disabled this control.
    if (control == nullptr || !control->isLive()) return;
    try {
        (control->*callback)(_pointer);
    } catch (...) {
        Log::Unobserved(std::current_exception());
    }
}

}  // namespace crystalhold
