#include "battle/screen/controller_ui.h"

#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/ui/rect_transform.h"

namespace crystalhold {
namespace {

/// Canvas units that a finger may slip in a tap or a long press without bringing up the stick.
constexpr float deadZone = 10;

}  // namespace

Vec2 ControllerUI::ScreenToCanvas(Vec2 pixels, const RectTransform& rect) {
    return pixels / Screen::size() * rect.size();
}

void ControllerUI::Awake() {
    _rtTransform = object().Get<RectTransform>();
}

void ControllerUI::Update() {
    if (_activated && Input::wasPressed()) BeginDrag();
    if (!_padStart) return;

    if (_activated && Input::isHeld()) {
        FollowPointer();
    } else {
        EndDrag();
    }
}

void ControllerUI::BeginDrag() {
    _startPos = Input::position();
    padRoot->transform().SetPosition(_startPos);
    _padStart = true;
    _currentSpeed = {};
}

void ControllerUI::FollowPointer() {
    Vec2 offset = ScreenToCanvas(Input::position() - _startPos, *_rtTransform);
    const float length = glm::length(offset);
    if (length > padMaxLength) offset *= padMaxLength / length;

    if (length > deadZone) _showPad = true;
    if (_showPad) _currentSpeed = offset / padMaxLength;

    // While the time stands still, a drag belongs to the panel in front, such as to a volume slider.
    padRoot->SetActive(_showPad && Time::timeScale() > 0);
    pad->transform().SetLocalPosition(offset);
}

void ControllerUI::EndDrag() {
    _padStart = false;
    _showPad = false;
    padRoot->SetActive(false);
}

}  // namespace crystalhold
