/*
 * Drives a poison cloud by fixed steps. `Initialize` sizes the collider and starts two clocks, one
 * for the next tick and one for the end, and `Stop` hands over to the effect or, without one,
 * releases at once.
 */
#include "battle/projectiles/areas/poison_area.h"

#include "battle/effects/sequence_effect.h"
#include "battle/model/held_upgrades.h"
#include "battle/units/unit_base.h"
#include "battle/units/unit_targetter.h"
#include "battle/units/utils.h"
#include "engine/core/time.h"

namespace crystalhold {

namespace {

constexpr float cloudSeconds = 5;
constexpr float tickSeconds = 0.5f;
constexpr float poisonSeconds = 5;
constexpr float poisonShareOfDamage = 0.2f;

}  // namespace

void PoisonArea::Initialize(float damage, float radius, const GasTowerUpgrade& upgrade) {
    _damage = damage;
    _duration = cloudSeconds + ValueOf(upgrade.poisonDurationUp);
    _elapsedTime = 0;
    _elapsedTimeTotal = 0;
    _playing = true;
    targetCollider->SetRadius(radius * Utils::distancePerUnit);
}

void PoisonArea::Stop() {
    _playing = false;
    if (effect != nullptr) {
        effect->Stop();
    } else {
        Release();
    }
}

void PoisonArea::FixedUpdate() {
    if (!_playing) return;
    _elapsedTime += Time::fixedDeltaTime;
    _elapsedTimeTotal += Time::fixedDeltaTime;
    if (_elapsedTime >= tickSeconds) {
        // Subtracting keeps the remainder, so ticks do not drift. The tick is handled before the
        // end, so the tenth tick of a 5 second cloud still lands in its last step.
        _elapsedTime -= tickSeconds;
        for (UnitBase* unit : targetter->list()) {
            // A cloud with a damage of 100 passes 20 here.
            unit->AddBuf(UnitBufType::Poison, poisonSeconds, _damage * poisonShareOfDamage);
        }
    }
    if (_elapsedTimeTotal >= _duration) Stop();
}

}  // namespace crystalhold
