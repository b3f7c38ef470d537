#include "lobby/widgets/tap_shield.h"

#include "engine/core/wait.h"

namespace crystalhold {
namespace {

constexpr float shieldSeconds = 0.3f;

}  // namespace

void TapShield::Guard(Widget screen, Widget button) {
    auto& shield = screen.Child("TapShield").Size(0, 0).BlockPointer().Hidden().Add<TapShield>();
    button.OnClick([&shield, button] { shield.Cover(button.rect()); });
}

void TapShield::Cover(const RectTransform& button) {
    object().SetActive(true);
    RectTransform::Of(object()).sizeDelta = button.size();
    transform().SetPosition(button.transform().position());
    StartRoutine(Lift());
}

Task<> TapShield::Lift() {
    co_await RealDelay(shieldSeconds);
    object().SetActive(false);
}

}  // namespace crystalhold
