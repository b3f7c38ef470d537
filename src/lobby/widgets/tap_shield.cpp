/*
 * Puts a blocking object at the pointer's position and takes it away again after a short wait.
 */
#include "lobby/widgets/tap_shield.h"

#include "engine/core/live.h"
#include "engine/core/wait.h"
#include "engine/platform/input.h"

namespace crystalhold {
namespace {

constexpr float shieldSeconds = 0.3f;

}  // namespace

void TapShield::CoverPointer() {
    if (TapShield* shield = Live<TapShield>::Get()) shield->_cover = shield->Cover();
}

void TapShield::Awake() {
    Live<TapShield>::Set(*this);
}

Task<> TapShield::Cover() {
    shieldObj->SetActive(true);
    shieldObj->transform().SetPosition(Input::position());
    // Real time, so that the shield also goes away while game time is stopped.
    co_await RealDelay(shieldSeconds);
    shieldObj->SetActive(false);
}

}  // namespace crystalhold
